<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>DeleteUndo</name>
    <message>
        <source>Undo</source>
        <comment>put the deleted entry back</comment>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot;</source>
        <translation>&quot;%1&quot; silindi</translation>
    </message>
</context>
<context>
    <name>RssPanel</name>
    <message>
        <source>RSS Feeds</source>
        <translation>RSS beslemeleri</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>Beslemeler</translation>
    </message>
    <message>
        <source>Headlines</source>
        <translation>Başlıklar</translation>
    </message>
    <message>
        <source>Could not load: not a web address</source>
        <translation>Yüklenemedi: bir web adresi değil</translation>
    </message>
    <message>
        <source>Could not load: cannot read %1</source>
        <translation>Yüklenemedi: %1 okunamıyor</translation>
    </message>
    <message>
        <source>Could not load: no feed from %1</source>
        <translation>Yüklenemedi: %1 adresinden besleme gelmedi</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure and the reason the loader gave</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (Double Click)</source>
        <comment>a headline&apos;s tool tip</comment>
        <translation>%1 (çift tıklayın)</translation>
    </message>
    <message>
        <source>This headline&apos;s link is not a web address: %1</source>
        <translation>Bu başlığın bağlantısı bir web adresi değil: %1</translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <translation>Hiçbir web tarayıcısı %1 adresini açamadı</translation>
    </message>
</context>
<context>
    <name>SaveFailureNotice</name>
    <message>
        <source>Click to hide</source>
        <translation>Gizlemek için tıklayın</translation>
    </message>
    <message>
        <source>Cannot write %1. What you typed stays here and is saved again at your next change.</source>
        <translation>%1 yazılamıyor. Yazdıklarınız burada kalır ve bir sonraki değişikliğinizde yeniden kaydedilir.</translation>
    </message>
</context>
<context>
    <name>ServerListPanel</name>
    <message>
        <source>Servers</source>
        <translation>Sunucular</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Yanıt yok</translation>
    </message>
    <message>
        <source>Players: %1 / %2
Map: %3
Ping: %4 ms</source>
        <translation>Oyuncular: %1 / %2
Harita: %3
Ping: %4 ms</translation>
    </message>
    <message>
        <source>Friends: %1</source>
        <translation>Arkadaşlar: %1</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>a server with room for one more player</comment>
        <translation>Boş yer var</translation>
    </message>
    <message>
        <source>Full</source>
        <comment>a server with no free slot</comment>
        <translation>Dolu</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a server&apos;s status read aloud</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Stop Auto Join</source>
        <translation>Otomatik katılmayı durdur</translation>
    </message>
    <message>
        <source>Auto Join the first free server</source>
        <translation>İlk boş sunucuya otomatik katıl</translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>servers joined lately</comment>
        <translation>Son katılınanlar</translation>
    </message>
</context>
<context>
    <name>SidebarWindow</name>
    <message>
        <source>Kestrun</source>
        <comment>the window title: the program&apos;s name</comment>
        <translation>Kestrun</translation>
    </message>
    <message>
        <source>This Wayland session lets no program dock at the screen edge, so Kestrun runs here as an ordinary window and does not slide away. For the docked sidebar, install XWayland (the package xwayland) and start Kestrun again.

Click to close this note.</source>
        <translation>Bu Wayland oturumu hiçbir programın ekran kenarına yerleşmesine izin vermiyor; bu yüzden Kestrun burada sıradan bir pencere olarak çalışıyor ve kayarak gizlenmiyor. Yerleşik kenar çubuğu için XWayland&apos;i (xwayland paketi) kurun ve Kestrun&apos;u yeniden başlatın.

Bu notu kapatmak için tıklayın.</translation>
    </message>
</context>
<context>
    <name>mainwindow::GameSettingsSection</name>
    <message>
        <source>Saved.</source>
        <translation>Kaydedildi.</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Ayarlar:</translation>
    </message>
    <message>
        <source>Nick:</source>
        <translation>Nick:</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Oyuncu adı</translation>
    </message>
    <message>
        <source>Modification:</source>
        <translation>Modifikasyon:</translation>
    </message>
    <message>
        <source>Modification name in ..\Varnok\Mods directory</source>
        <translation>..\Varnok\Mods klasöründeki modifikasyonun adı</translation>
    </message>
    <message>
        <source>Mute Varnok</source>
        <translation>Varnok sesini kapat</translation>
    </message>
    <message>
        <source>Check this to close the sound.</source>
        <translation>Sesi kapatmak için işaretleyin.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Full Screen Varnok</source>
        <translation>Varnok tam ekran</translation>
    </message>
    <message>
        <source>Auto. ScreenShot</source>
        <translation>Oto. ekran görüntüsü</translation>
    </message>
    <message>
        <source>Take screenshot automatically (in &quot;..\Varnok\Screens&quot; directory)</source>
        <translation>Otomatik ekran görüntüsü al (&quot;..\Varnok\Screens&quot; klasörüne)</translation>
    </message>
    <message>
        <source>Auto. Demo Record</source>
        <translation>Oto. demo kaydı</translation>
    </message>
    <message>
        <source>record demo at any moment (../varnok/demos/autodemo*.vrd)</source>
        <translation>Her an demo kaydet (../varnok/demos/autodemo*.vrd)</translation>
    </message>
    <message>
        <source>File logging</source>
        <translation>Günlük dosyası</translation>
    </message>
    <message>
        <source>Your kill logs</source>
        <translation>Öldürme kayıtlarınız</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Ayarları kaydet</translation>
    </message>
</context>
<context>
    <name>mainwindow::HeaderSection</name>
    <message>
        <source>^</source>
        <comment>the menu button</comment>
        <translation>^</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>
Kestrun</source>
        <comment>the program&apos;s name</comment>
        <translation>
Kestrun</translation>
    </message>
</context>
<context>
    <name>mainwindow::LaunchSection</name>
    <message>
        <source>Pick a server from the list or type its IP first.</source>
        <translation>Önce listeden bir sunucu seçin ya da IP adresini yazın.</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>add a server</comment>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>Sunucu ekle</translation>
    </message>
    <message>
        <source>Add server</source>
        <translation>Sunucu ekle</translation>
    </message>
    <message>
        <source>Del</source>
        <comment>delete the picked server</comment>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete Server</source>
        <translation>Sunucuyu sil</translation>
    </message>
    <message>
        <source>Delete server</source>
        <translation>Sunucuyu sil</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Sunucu IP adresi</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Default: 23073</source>
        <translation>Varsayılan: 23073</translation>
    </message>
    <message>
        <source>Pass:</source>
        <translation>Şifre:</translation>
    </message>
    <message>
        <source>Game Password</source>
        <translation>Oyun şifresi</translation>
    </message>
    <message>
        <source>Spectator</source>
        <translation>İzleyici</translation>
    </message>
    <message>
        <source>Check this if you don&apos;t want to play just watch the game</source>
        <translation>Oynamak istemiyor, yalnızca izlemek istiyorsanız işaretleyin</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Hatırla</translation>
    </message>
    <message>
        <source>Remember this server&apos;s password in the desktop&apos;s password store</source>
        <translation>Bu sunucunun şifresini masaüstünün şifre deposunda hatırla</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Şifreyi hatırla</translation>
    </message>
    <message>
        <source>Server Info</source>
        <translation>Sunucu bilgisi</translation>
    </message>
    <message>
        <source>Query Server</source>
        <translation>Sunucuyu sorgula</translation>
    </message>
    <message>
        <source>Join Server</source>
        <comment>button</comment>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>Join Server</source>
        <comment>tool tip</comment>
        <translation>Sunucuya katıl</translation>
    </message>
    <message>
        <source>Run Varnok</source>
        <translation>Varnok&apos;u çalıştır</translation>
    </message>
    <message>
        <source>Run Varnok Only</source>
        <translation>Yalnızca Varnok&apos;u çalıştır</translation>
    </message>
</context>
<context>
    <name>mainwindow::NewsSection</name>
    <message>
        <source>Fold news</source>
        <translation>Haberleri daralt</translation>
    </message>
    <message>
        <source>RSS Feeds:</source>
        <translation>Beslemeler:</translation>
    </message>
    <message>
        <source>Loading..</source>
        <translation>Yükleniyor..</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>add a news feed</comment>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Add RSS Feed</source>
        <translation>RSS beslemesi ekle</translation>
    </message>
    <message>
        <source>Add feed</source>
        <translation>Besleme ekle</translation>
    </message>
    <message>
        <source>Del</source>
        <comment>delete the picked news feed</comment>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete RSS Feed</source>
        <translation>RSS beslemesini sil</translation>
    </message>
    <message>
        <source>Delete feed</source>
        <translation>Beslemeyi sil</translation>
    </message>
    <message>
        <source>Refresh every</source>
        <comment>caption before the minutes box</comment>
        <translation>Yenileme aralığı</translation>
    </message>
    <message>
        <source>Minute</source>
        <comment>the minutes box</comment>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notlar:</translation>
    </message>
    <message>
        <source>Kestrun by its makers</source>
        <translation>Kestrun, yapımcılarından</translation>
    </message>
    <message numerus="yes">
        <source>Refresh every %1 minute(s).</source>
        <comment>%1 is where the minutes box stands</comment>
        <translation>
            <numerusform>Her %1 dakikada bir yenile.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mainwindow::RememberedPasswords</name>
    <message>
        <source>The desktop&apos;s password store stays locked: no password is remembered.</source>
        <translation>Masaüstünün şifre deposu kilitli kalıyor: hiçbir şifre hatırlanmıyor.</translation>
    </message>
    <message>
        <source>No password store on this desktop: no password is remembered.</source>
        <translation>Bu masaüstünde şifre deposu yok: hiçbir şifre hatırlanmıyor.</translation>
    </message>
</context>
<context>
    <name>mainwindow::ToolsSection</name>
    <message>
        <source>Extras:</source>
        <translation>Ekstralar:</translation>
    </message>
    <message>
        <source>Taunt Editor</source>
        <translation>Sataşma Editörü</translation>
    </message>
    <message>
        <source>Demo Player</source>
        <translation>Demo Oynatıcı</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>Skin Editörü</translation>
    </message>
    <message>
        <source>Skin Editor (Brawler Viewer)</source>
        <translation>Skin Editörü (Brawler Viewer)</translation>
    </message>
    <message>
        <source>Varnok Setup</source>
        <translation>Varnok Kurulumu</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Yapılandırma</translation>
    </message>
</context>
<context>
    <name>widgets::ToolWindow</name>
    <message>
        <source>Close</source>
        <comment>closes this window</comment>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
