<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
    <context>
        <name>AboutWindow</name>
        <message>
            <source>Close</source>
            <comment>closes this window</comment>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Kestrun %1 - About</source>
            <comment>the window's title; %1 is the version</comment>
            <translation>Kestrun %1 - Hakkında</translation>
        </message>
        <message>
            <source>- Kestrun -

Made by the Kestrun developers

Email : %1
Web : %2</source>
            <translation>- Kestrun -

Kestrun geliştiricileri tarafından yapıldı

E-posta : %1
Web : %2</translation>
        </message>
    </context>
    <context>
        <name>AddFeedWindow</name>
        <message>
            <source>Add RSS Feed</source>
            <translation>RSS beslemesi ekle</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Ad:</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>Adres:</translation>
        </message>
        <message>
            <source>Ex.: %1</source>
            <translation>Örn.: %1</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Enter an address</source>
            <translation>Bir adres girin</translation>
        </message>
    </context>
    <context>
        <name>AddServerWindow</name>
        <message>
            <source>Add Server</source>
            <translation>Sunucu ekle</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Ad:</translation>
        </message>
        <message>
            <source>IP:</source>
            <comment>the server's address</comment>
            <translation>IP:</translation>
        </message>
        <message>
            <source>Port:</source>
            <comment>the server's port number</comment>
            <translation>Port:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>DeleteUndo</name>
        <message>
            <source>Undo</source>
            <comment>put the deleted entry back</comment>
            <translation>Geri al</translation>
        </message>
        <message>
            <source>Deleted "%1"</source>
            <translation>"%1" silindi</translation>
        </message>
    </context>
    <context>
        <name>FeedFetcher</name>
        <message>
            <source>HTTP status %1</source>
            <translation>HTTP durumu %1</translation>
        </message>
        <message>
            <source>the download was cut short</source>
            <translation>indirme yarıda kesildi</translation>
        </message>
        <message>
            <source>no answer within %L1 seconds</source>
            <translation>%L1 saniye içinde yanıt yok</translation>
        </message>
        <message>
            <source>not a web address or a local file</source>
            <translation>bir web adresi ya da yerel dosya değil</translation>
        </message>
        <message>
            <source>the feed is larger than %1 KB</source>
            <translation>besleme %1 KB boyutundan büyük</translation>
        </message>
    </context>
    <context>
        <name>FriendsWindow</name>
        <message>
            <source>Friends</source>
            <translation>Arkadaşlar</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Ad</translation>
        </message>
        <message>
            <source>Playing on</source>
            <translation>Oynadığı sunucu</translation>
        </message>
        <message>
            <source>Friend's name</source>
            <translation>Arkadaşın adı</translation>
        </message>
        <message>
            <source>A player's name; * stands for any text, as in [ABC]*</source>
            <translation>Bir oyuncunun adı; * herhangi bir metin yerine geçer, [ABC]* gibi</translation>
        </message>
        <message>
            <source>Add</source>
            <comment>adds the name typed to the friends</comment>
            <translation>Ekle</translation>
        </message>
        <message>
            <source>Add the name typed to the friends</source>
            <translation>Yazılan adı arkadaşlara ekle</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>deletes the picked friend</comment>
            <translation>Sil</translation>
        </message>
        <message>
            <source>Delete the picked friend</source>
            <translation>Seçilen arkadaşı sil</translation>
        </message>
        <message>
            <source>%1 is a friend already.</source>
            <translation>%1 zaten bir arkadaş.</translation>
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <translation>%1 yazılamıyor: %2</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>Find Varnok.exe</source>
            <translation>Varnok.exe'yi bul</translation>
        </message>
        <message>
            <source>Find 'Varnok.exe'</source>
            <translation>'Varnok.exe' dosyasını bul</translation>
        </message>
        <message>
            <source>Hide when inactive</source>
            <translation>Boştayken gizle</translation>
        </message>
        <message>
            <source>Start with Windows</source>
            <translation>Windows ile başlat</translation>
        </message>
        <message>
            <source>Start at login</source>
            <translation>Oturumla başlat</translation>
        </message>
        <message>
            <source>Refresh server status</source>
            <translation>Sunucu durumunu yenile</translation>
        </message>
        <message numerus="yes">
            <source>%n s</source>
            <comment>refresh every n seconds</comment>
            <translation>
                <numerusform>%n sn</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n min</source>
            <comment>refresh every n minutes</comment>
            <translation>
                <numerusform>%n dk</numerusform>
            </translation>
        </message>
        <message>
            <source>Off</source>
            <comment>no refresh of the server status</comment>
            <translation>Kapalı</translation>
        </message>
        <message>
            <source>Refresh server status: %1</source>
            <translation>Sunucu durumunu yenile: %1</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Hakkında</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Çıkış</translation>
        </message>
        <message>
            <source>Friend notices</source>
            <translation>Arkadaş bildirimi</translation>
        </message>
        <message>
            <source>Tell me on the desktop when a friend starts playing on a favourite</source>
            <translation>Bir arkadaş favori bir sunucuda oynamaya başlayınca masaüstünde bildir</translation>
        </message>
        <message>
            <source>Friend notifications</source>
            <translation>Arkadaş bildirimleri</translation>
        </message>
        <message>
            <source>Friends</source>
            <translation>Arkadaşlar</translation>
        </message>
        <message>
            <source>The friends list and where they play</source>
            <translation>Arkadaş listesi ve nerede oynadıkları</translation>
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
            <comment>a headline's tool tip</comment>
            <translation>%1 (çift tıklayın)</translation>
        </message>
        <message>
            <source>This headline's link is not a web address: %1</source>
            <translation>Bu başlığın bağlantısı bir web adresi değil: %1</translation>
        </message>
        <message>
            <source>No web browser could open %1</source>
            <translation>%1 hiçbir web tarayıcısıyla açılamadı</translation>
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
            <comment>between the parts of a server's status read aloud</comment>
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
        <message>
            <source>Friends…</source>
            <translation>Arkadaşlar…</translation>
        </message>
    </context>
    <context>
        <name>SidebarWindow</name>
        <message>
            <source>Kestrun</source>
            <comment>the window title: the program's name</comment>
            <translation>Kestrun</translation>
        </message>
        <message>
            <source>This Wayland session lets no program dock at the screen edge, so Kestrun runs here as an ordinary window and does not slide away. For the docked sidebar, install XWayland (the package xwayland) and start Kestrun again.

Click to close this note.</source>
            <translation>Bu Wayland oturumu hiçbir programın ekran kenarına yerleşmesine izin vermiyor; bu yüzden Kestrun burada sıradan bir pencere olarak çalışıyor ve kayarak gizlenmiyor. Yerleşik kenar çubuğu için XWayland'i (xwayland paketi) kurun ve Kestrun'u yeniden başlatın.

Bu notu kapatmak için tıklayın.</translation>
        </message>
    </context>
    <context>
        <name>app::Session</name>
        <message>
            <source>Pick this server</source>
            <translation>Bu sunucuyu seç</translation>
        </message>
    </context>
    <context>
        <name>core::DataFiles</name>
        <message>
            <source>Cannot write %1</source>
            <translation>%1 yazılamıyor</translation>
        </message>
    </context>
    <context>
        <name>core::FriendWatch</name>
        <message numerus="yes">
            <source>%n friends are playing</source>
            <translation>
                <numerusform>%n arkadaş oynuyor</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 is playing on %2 — %3/%4</source>
            <translation>%1, %2 sunucusunda oynuyor — %3/%4</translation>
        </message>
        <message>
            <source>%1 and %2 are playing on %3 — %4/%5</source>
            <translation>%1 ve %2, %3 sunucusunda oynuyor — %4/%5</translation>
        </message>
        <message numerus="yes">
            <source>%1, %2 and %n more are playing on %3 — %4/%5</source>
            <translation>
                <numerusform>%1, %2 ve %n kişi daha %3 sunucusunda oynuyor — %4/%5</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>core::GameConfig</name>
        <message>
            <source>The modification name holds control characters.</source>
            <translation>Modifikasyon adı denetim karakterleri içeriyor.</translation>
        </message>
        <message>
            <source>Enter an IP and Port</source>
            <translation>IP ve port girin</translation>
        </message>
        <message>
            <source>Not a server address: %1</source>
            <translation>Sunucu adresi değil: %1</translation>
        </message>
        <message>
            <source>Not a port number: %1</source>
            <translation>Port numarası değil: %1</translation>
        </message>
        <message>
            <source>The password holds control characters.</source>
            <translation>Parola denetim karakterleri içeriyor.</translation>
        </message>
        <message>
            <source>The command line would be longer than Windows allows (32,767 characters). Shorten the modification name or the password.</source>
            <translation>Komut satırı Windows'un izin verdiğinden (32.767 karakter) uzun olur. Modifikasyon adını ya da parolayı kısaltın.</translation>
        </message>
    </context>
    <context>
        <name>core::GameLauncher</name>
        <message>
            <source>Cannot find %1</source>
            <translation>%1 bulunamadı</translation>
        </message>
        <message>
            <source>%1 is a Windows program and needs Wine, which was not found. Install wine, or set wine= in %2 to the wine program.</source>
            <translation>%1 bir Windows programıdır ve Wine gerektirir, ancak Wine bulunamadı. wine kurun ya da %2 içindeki wine= değerini wine programına ayarlayın.</translation>
        </message>
    </context>
    <context>
        <name>core::GameSetup</name>
        <message>
            <source>Cannot write the game's settings to %1: %2</source>
            <translation>Oyunun ayarları %1 dosyasına yazılamıyor: %2</translation>
        </message>
        <message>
            <source>The game's settings file is saved as UTF-16 text, which Kestrun cannot read: %1. The settings shown are the defaults, not the game's. Save the file as ANSI text (in a text editor), then start Kestrun again.</source>
            <translation>Oyunun ayar dosyası, Kestrun'un okuyamadığı UTF-16 metin olarak kaydedilmiş: %1. Gösterilen ayarlar oyunun değil, varsayılan ayarlardır. Dosyayı (bir metin düzenleyicide) ANSI metin olarak kaydedin, sonra Kestrun'u yeniden başlatın.</translation>
        </message>
    </context>
    <context>
        <name>core::ListFile</name>
        <message>
            <source>The name holds control characters.</source>
            <translation>Ad denetim karakterleri içeriyor.</translation>
        </message>
        <message>
            <source>The address holds control characters.</source>
            <translation>Adres denetim karakterleri içeriyor.</translation>
        </message>
        <message>
            <source>The name holds invisible formatting characters.</source>
            <translation>Ad görünmez biçimlendirme karakterleri içeriyor.</translation>
        </message>
        <message>
            <source>The address holds invisible formatting characters.</source>
            <translation>Adres görünmez biçimlendirme karakterleri içeriyor.</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>Bir ad girin</translation>
        </message>
        <message>
            <source>The name is longer than %1 characters.</source>
            <translation>Ad %1 karakterden uzun.</translation>
        </message>
        <message>
            <source>The name cannot hold "|".</source>
            <translation>Ad "|" içeremez.</translation>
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
            <source>Take screenshot automatically (in "..\Varnok\Screens" directory)</source>
            <translation>Otomatik ekran görüntüsü al ("..\Varnok\Screens" klasörüne)</translation>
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
            <comment>the program's name</comment>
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
            <source>Check this if you don't want to play just watch the game</source>
            <translation>Oynamak istemiyor, yalnızca izlemek istiyorsanız işaretleyin</translation>
        </message>
        <message>
            <source>Keep</source>
            <translation>Hatırla</translation>
        </message>
        <message>
            <source>Remember this server's password in the desktop's password store</source>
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
            <translation>Varnok'u çalıştır</translation>
        </message>
        <message>
            <source>Run Varnok Only</source>
            <translation>Yalnızca Varnok'u çalıştır</translation>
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
            <source>The desktop's password store stays locked: no password is remembered.</source>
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
        <name>platform::EarlyExitWatch</name>
        <message>
            <source>exit code %1</source>
            <translation>çıkış kodu %1</translation>
        </message>
        <message>
            <source>signal %1</source>
            <translation>sinyal %1</translation>
        </message>
        <message>
            <source>The game is a 32-bit Windows program and this Wine cannot run 32-bit programs. On Debian: sudo dpkg --add-architecture i386 &amp;&amp; sudo apt update &amp;&amp; sudo apt install wine32:i386</source>
            <translation>Oyun 32 bit bir Windows programıdır ve bu Wine 32 bit programları çalıştıramıyor. Debian'da: sudo dpkg --add-architecture i386 &amp;&amp; sudo apt update &amp;&amp; sudo apt install wine32:i386</translation>
        </message>
        <message>
            <source>Another version of Wine is still running: end it with "wineserver -k" and try again.</source>
            <translation>Wine'ın başka bir sürümü hâlâ çalışıyor: "wineserver -k" ile sonlandırın ve yeniden deneyin.</translation>
        </message>
        <message>
            <source>The Wine prefix cannot be used (damaged, made by another Wine or owned by another user). Try "wineboot -u", or choose a new, empty prefix with the wineprefix key in khub.txt.</source>
            <translation>Wine öneki kullanılamıyor (bozuk, başka bir Wine ile oluşturulmuş ya da başka bir kullanıcıya ait). "wineboot -u" deneyin ya da khub.txt içindeki wineprefix anahtarıyla yeni, boş bir önek seçin.</translation>
        </message>
        <message>
            <source>%1 ended right after it started (%2).</source>
            <translation>%1 başladıktan hemen sonra sona erdi (%2).</translation>
        </message>
        <message>
            <source>It printed last:</source>
            <translation>Son yazdıkları:</translation>
        </message>
        <message>
            <source>Everything it printed is in %1</source>
            <translation>Yazdığı her şey şurada: %1</translation>
        </message>
    </context>
    <context>
        <name>platform::Profile</name>
        <message>
            <source>it cannot be opened</source>
            <translation>açılamıyor</translation>
        </message>
        <message>
            <source>it is not a text file</source>
            <translation>bir metin dosyası değil</translation>
        </message>
        <message>
            <source>it is saved as UTF-16 text</source>
            <translation>UTF-16 metin olarak kaydedilmiş</translation>
        </message>
        <message>
            <source>it is larger than %1 KB</source>
            <translation>%1 KB boyutundan büyük</translation>
        </message>
        <message>
            <source>a name or value holds a line break or a character the file cannot keep</source>
            <translation>bir ad ya da değer, satır sonu ya da dosyanın saklayamayacağı bir karakter içeriyor</translation>
        </message>
    </context>
    <context>
        <name>query::AutoJoin</name>
        <message>
            <source>Joining %1</source>
            <comment>%1: the server's name</comment>
            <translation>%1 sunucusuna katılınıyor</translation>
        </message>
        <message>
            <source>Auto Join found a free slot on %1.</source>
            <comment>%1: the server's address</comment>
            <translation>Otomatik katılma %1 üzerinde boş bir yer buldu.</translation>
        </message>
        <message>
            <source>Cannot start Varnok for %1</source>
            <comment>%1: the server's name</comment>
            <translation>%1 için Varnok başlatılamıyor</translation>
        </message>
        <message>
            <source>Auto Join found a free slot on %1, but the game did not start.</source>
            <comment>%1: the server's address</comment>
            <translation>Otomatik katılma %1 üzerinde boş bir yer buldu, ancak oyun başlamadı.</translation>
        </message>
    </context>
    <context>
        <name>query::HistoryPlot</name>
        <message>
            <source>Players, last 24 hours</source>
            <translation>Oyuncular, son 24 saat</translation>
        </message>
        <message>
            <source>Players, last 7 days</source>
            <translation>Oyuncular, son 7 gün</translation>
        </message>
    </context>
    <context>
        <name>query::HistorySummary</name>
        <message>
            <source>Busiest around %1</source>
            <comment>%1: a time of day, "21:00"</comment>
            <translation>En kalabalık saat: %1</translation>
        </message>
        <message>
            <source>no answers</source>
            <comment>the server never answered in the plotted time</comment>
            <translation>yanıt yok</translation>
        </message>
        <message>
            <source>no players</source>
            <comment>nobody played in the plotted time</comment>
            <translation>oyuncu yok</translation>
        </message>
        <message numerus="yes">
            <source>peak %Ln players at %1</source>
            <comment>%1: a time of day, "21:00"</comment>
            <translation>
                <numerusform>En çok %Ln oyuncu, saat %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>query::PlayerColumns</name>
        <message>
            <source>Name</source>
            <comment>column heading: the player's name</comment>
            <translation>Ad</translation>
        </message>
        <message>
            <source>Score</source>
            <comment>column heading</comment>
            <translation>Skor</translation>
        </message>
        <message>
            <source>Ping</source>
            <comment>column heading: round trip time</comment>
            <translation>Ping</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <comment>a player's ping</comment>
            <translation>%1 ms</translation>
        </message>
    </context>
    <context>
        <name>query::ServerInfoWindow</name>
        <message>
            <source>Enter an IP and Port</source>
            <translation>Bir IP ve bağlantı noktası girin</translation>
        </message>
        <message>
            <source>Loading..</source>
            <comment>the Server Info button while its window opens</comment>
            <translation>Yükleniyor..</translation>
        </message>
        <message>
            <source>Server Info</source>
            <translation>Sunucu bilgisi</translation>
        </message>
        <message>
            <source>GameMode:</source>
            <translation>Oyun modu:</translation>
        </message>
        <message>
            <source>Map: %1</source>
            <translation>Harita: %1</translation>
        </message>
        <message>
            <source>Players: %1</source>
            <comment>the count of players on the server</comment>
            <translation>Oyuncular: %1</translation>
        </message>
        <message>
            <source>Server's ASE_Register option should be active</source>
            <translation>Sunucunun ASE_Register seçeneği etkin olmalı</translation>
        </message>
        <message>
            <source>Refresh</source>
            <comment>ask the server again</comment>
            <translation>Yenile</translation>
        </message>
        <message>
            <source>Join Server</source>
            <translation>Sunucuya katıl</translation>
        </message>
        <message>
            <source>Auto Join</source>
            <translation>Otomatik katıl</translation>
        </message>
        <message>
            <source>?</source>
            <comment>asks what Auto Join is</comment>
            <translation>?</translation>
        </message>
        <message>
            <source>What is this?</source>
            <translation>Bu nedir?</translation>
        </message>
        <message>
            <source>What is Auto Join?</source>
            <translation>Otomatik katılma nedir?</translation>
        </message>
        <message>
            <source>Players</source>
            <comment>shows the player list</comment>
            <translation>Oyuncular</translation>
        </message>
        <message>
            <source>Show the players</source>
            <translation>Oyuncuları göster</translation>
        </message>
        <message>
            <source>Show players</source>
            <translation>Oyuncuları göster</translation>
        </message>
        <message>
            <source>Player list</source>
            <translation>Oyuncu listesi</translation>
        </message>
        <message>
            <source>Rule list</source>
            <translation>Kural listesi</translation>
        </message>
        <message>
            <source>Rules</source>
            <comment>shows the server's rules</comment>
            <translation>Kurallar</translation>
        </message>
        <message>
            <source>Show the server's rules</source>
            <translation>Sunucunun kurallarını göster</translation>
        </message>
        <message>
            <source>Show rules</source>
            <translation>Kuralları göster</translation>
        </message>
        <message>
            <source>7 days</source>
            <translation>7 gün</translation>
        </message>
        <message>
            <source>Show the last 7 days</source>
            <translation>Son 7 günü göster</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Lütfen bekleyin...</translation>
        </message>
        <message>
            <source>Ping: %1 ms</source>
            <translation>Ping: %1 ms</translation>
        </message>
        <message>
            <source>GameMode: %1</source>
            <translation>Oyun modu: %1</translation>
        </message>
        <message>
            <source>%1 / %2</source>
            <comment>players of most players</comment>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>No response</source>
            <translation>Yanıt yok</translation>
        </message>
        <message>
            <source>Hide</source>
            <comment>hides the player list</comment>
            <translation>Gizle</translation>
        </message>
        <message>
            <source>Hide players</source>
            <translation>Oyuncuları gizle</translation>
        </message>
        <message>
            <source>Hide</source>
            <comment>hides the server's rules</comment>
            <translation>Gizle</translation>
        </message>
        <message>
            <source>Hide rules</source>
            <translation>Kuralları gizle</translation>
        </message>
        <message>
            <source>24 hours</source>
            <translation>24 saat</translation>
        </message>
        <message>
            <source>Show the last 24 hours</source>
            <translation>Son 24 saati göster</translation>
        </message>
        <message>
            <source>Stop Auto Join</source>
            <translation>Otomatik katılmayı durdur</translation>
        </message>
        <message>
            <source>Stop waiting for a free slot</source>
            <translation>Boş yer beklemeyi bırak</translation>
        </message>
        <message numerus="yes">
            <source>Waiting for a free slot… (asked %n s ago)</source>
            <translation>
                <numerusform>Boş yer bekleniyor… (%n sn önce soruldu)</numerusform>
            </translation>
        </message>
        <message>
            <source>Auto Join?</source>
            <translation>Otomatik katılma?</translation>
        </message>
        <message>
            <source>Automatically checks the server every 5 sec. and joins the game if the server is not full</source>
            <translation>Sunucuyu 5 saniyede bir yoklar ve sunucu dolu değilse oyuna katılır</translation>
        </message>
        <message>
            <source>Add to friends</source>
            <translation>Arkadaşlara ekle</translation>
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <translation>%1 yazılamıyor: %2</translation>
        </message>
    </context>
    <context>
        <name>rss::RssParser</name>
        <message>
            <source>an element has more than %1 attributes</source>
            <translation>bir öğenin %1 taneden fazla özniteliği var</translation>
        </message>
        <message>
            <source>its entities expand to more than %1 characters</source>
            <translation>varlıkları %1 karakterden fazlasına açılıyor</translation>
        </message>
        <message>
            <source>(no title)</source>
            <translation>(başlıksız)</translation>
        </message>
        <message>
            <source>The feed is refused: %1.</source>
            <translation>Besleme reddedildi: %1.</translation>
        </message>
        <message>
            <source>The feed is refused: its elements nest deeper than %1 levels.</source>
            <translation>Besleme reddedildi: öğeleri %1 düzeyden daha derin iç içe geçiyor.</translation>
        </message>
        <message>
            <source>The feed ends early: the download was cut short.</source>
            <translation>Besleme erken bitiyor: indirme yarıda kesildi.</translation>
        </message>
        <message>
            <source>Not an XML document: %1</source>
            <translation>XML belgesi değil: %1</translation>
        </message>
    </context>
    <context>
        <name>startup::Settings</name>
        <message>
            <source>Kestrun cannot write to %1. Your settings, lists and notes will not be saved. Start Kestrun with --data-dir and a folder you can write to.</source>
            <translation>Kestrun %1 konumuna yazamıyor. Ayarlarınız, listeleriniz ve notlarınız kaydedilmeyecek. Kestrun'u --data-dir ve yazabildiğiniz bir klasörle başlatın.</translation>
        </message>
    </context>
    <context>
        <name>startup::StartupSequence</name>
        <message>
            <source>Find Varnok.exe</source>
            <translation>Varnok.exe'yi bul</translation>
        </message>
        <message>
            <source>Kestrun is already running...</source>
            <translation>Kestrun zaten çalışıyor...</translation>
        </message>
        <message>
            <source>This program needs minimum 768 screen height. Your screen height is %1. So program will terminate now.</source>
            <translation>Bu program en az 768 ekran yüksekliği gerektirir. Ekranınızın yüksekliği %1. Program şimdi kapanacak.</translation>
        </message>
        <message>
            <source>This is first run. You need to find varnok.exe. Program will terminate now.</source>
            <translation>Bu ilk çalıştırma. varnok.exe dosyasını bulmanız gerekiyor. Program şimdi kapanacak.</translation>
        </message>
        <message>
            <source>it has no [%1] section</source>
            <translation>[%1] bölümü yok</translation>
        </message>
        <message>
            <source>It could not be moved aside, so new settings may not be saved.</source>
            <translation>Kenara taşınamadı, bu yüzden yeni ayarlar kaydedilemeyebilir.</translation>
        </message>
        <message>
            <source>It was kept as %1 and new settings are made.</source>
            <translation>%1 olarak saklandı ve yeni ayarlar oluşturuluyor.</translation>
        </message>
        <message>
            <source>The settings file %1 could not be read: %2. %3</source>
            <translation>%1 ayar dosyası okunamadı: %2. %3</translation>
        </message>
        <message>
            <source>Choose the game's Varnok.exe, so that Kestrun can start it and edit its settings.</source>
            <translation>Kestrun'un oyunu başlatabilmesi ve ayarlarını düzenleyebilmesi için oyunun Varnok.exe dosyasını seçin.</translation>
        </message>
        <message>
            <source>Choose the game's Varnok.exe, so that Kestrun can start it and edit its settings. No Wine prefix was found; starting in %1.</source>
            <translation>Kestrun'un oyunu başlatabilmesi ve ayarlarını düzenleyebilmesi için oyunun Varnok.exe dosyasını seçin. Wine öneki bulunamadı; %1 konumundan başlanıyor.</translation>
        </message>
    </context>
    <context>
        <name>tools::DemoList</name>
        <message>
            <source>The demo's file name holds control characters; rename it to play it.</source>
            <translation>Demonun dosya adında denetim karakterleri var; oynatmak için yeniden adlandırın.</translation>
        </message>
        <message>
            <source>The speed holds control characters.</source>
            <translation>Hız denetim karakterleri içeriyor.</translation>
        </message>
    </context>
    <context>
        <name>tools::DemoPlayer</name>
        <message>
            <source>Demo Player</source>
            <translation>Demo oynatıcı</translation>
        </message>
        <message>
            <source>Demos :</source>
            <translation>Demolar :</translation>
        </message>
        <message>
            <source>Demos</source>
            <translation>Demolar</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Hız :</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Hız</translation>
        </message>
        <message>
            <source>%</source>
            <comment>the speed is in percent</comment>
            <translation>%</translation>
        </message>
        <message>
            <source>Free Cam</source>
            <translation>Serbest kamera</translation>
        </message>
        <message>
            <source>No Texts</source>
            <translation>Yazı yok</translation>
        </message>
        <message>
            <source>Select a demo first.</source>
            <translation>Önce bir demo seçin.</translation>
        </message>
        <message>
            <source>Refresh</source>
            <comment>read the Demos folder again</comment>
            <translation>Yenile</translation>
        </message>
        <message>
            <source>Play Demo</source>
            <translation>Demoyu oynat</translation>
        </message>
        <message>
            <source>The game location does not end in Varnok.exe, so there is no Demos folder.</source>
            <translation>Oyun konumu Varnok.exe ile bitmiyor, bu yüzden Demos klasörü yok.</translation>
        </message>
        <message>
            <source>No Demos folder beside the game yet.</source>
            <translation>Oyunun yanında henüz Demos klasörü yok.</translation>
        </message>
        <message>
            <source>This demo's file name starts with "-"; rename it to play it.</source>
            <translation>Bu demonun dosya adı "-" ile başlıyor; oynatmak için yeniden adlandırın.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Lütfen bekleyin...</translation>
        </message>
    </context>
    <context>
        <name>tools::TauntEditor</name>
        <message>
            <source>Taunt Editor</source>
            <translation>Laf atma düzenleyici</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>write the taunts to the file</comment>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>The game location does not end in Varnok.exe, so taunts.txt cannot be found. Set the game location first.</source>
            <translation>Oyun konumu Varnok.exe ile bitmiyor, bu yüzden taunts.txt bulunamıyor. Önce oyun konumunu ayarlayın.</translation>
        </message>
        <message>
            <source>taunts.txt was not found beside the game; Save creates it.</source>
            <translation>taunts.txt oyunun yanında bulunamadı; Kaydet onu oluşturur.</translation>
        </message>
        <message>
            <source>Cannot read taunts.txt: %1</source>
            <comment>%1: why, from the system</comment>
            <translation>taunts.txt okunamıyor: %1</translation>
        </message>
        <message>
            <source>taunts.txt has %1 of %2 lines; the other fields start empty.</source>
            <translation>taunts.txt %2 satırın %1 tanesini içeriyor; diğer alanlar boş başlar.</translation>
        </message>
        <message>
            <source>Not saved: %1. taunts.txt was left as it was.</source>
            <comment>%1: why, from the system</comment>
            <translation>Kaydedilmedi: %1. taunts.txt olduğu gibi bırakıldı.</translation>
        </message>
        <message>
            <source>Saved. Characters taunts.txt cannot hold were stored as "?".</source>
            <translation>Kaydedildi. taunts.txt dosyasının tutamadığı karakterler "?" olarak kaydedildi.</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>Kaydedildi.</translation>
        </message>
    </context>
    <context>
        <name>tools::TauntFile</name>
        <message>
            <source>Alt + %1 =</source>
            <comment>the keys that say a taunt; %1: a letter or digit</comment>
            <translation>Alt + %1 =</translation>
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
