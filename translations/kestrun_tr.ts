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
        <comment>the window&apos;s title; %1 is the version</comment>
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
        <comment>the server&apos;s address</comment>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>the server&apos;s port number</comment>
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
    <name>Menu</name>
    <message>
        <source>Find Varnok.exe</source>
        <translation>Varnok.exe&apos;yi bul</translation>
    </message>
    <message>
        <source>Find &apos;Varnok.exe&apos;</source>
        <translation>&apos;Varnok.exe&apos; dosyasını bul</translation>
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
</context>
<context>
    <name>RssPanel</name>
    <message>
        <source>No web browser could open %1</source>
        <translation>%1 hiçbir web tarayıcısıyla açılamadı</translation>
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
        <translation>Komut satırı Windows&apos;un izin verdiğinden (32.767 karakter) uzun olur. Modifikasyon adını ya da parolayı kısaltın.</translation>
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
        <source>Cannot write the game&apos;s settings to %1: %2</source>
        <translation>Oyunun ayarları %1 dosyasına yazılamıyor: %2</translation>
    </message>
    <message>
        <source>The game&apos;s settings file is saved as UTF-16 text, which Kestrun cannot read: %1. The settings shown are the defaults, not the game&apos;s. Save the file as ANSI text (in a text editor), then start Kestrun again.</source>
        <translation>Oyunun ayar dosyası, Kestrun&apos;un okuyamadığı UTF-16 metin olarak kaydedilmiş: %1. Gösterilen ayarlar oyunun değil, varsayılan ayarlardır. Dosyayı (bir metin düzenleyicide) ANSI metin olarak kaydedin, sonra Kestrun&apos;u yeniden başlatın.</translation>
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
        <source>The name cannot hold &quot;|&quot;.</source>
        <translation>Ad &quot;|&quot; içeremez.</translation>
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
        <translation>Oyun 32 bit bir Windows programıdır ve bu Wine 32 bit programları çalıştıramıyor. Debian&apos;da: sudo dpkg --add-architecture i386 &amp;&amp; sudo apt update &amp;&amp; sudo apt install wine32:i386</translation>
    </message>
    <message>
        <source>Another version of Wine is still running: end it with &quot;wineserver -k&quot; and try again.</source>
        <translation>Wine&apos;ın başka bir sürümü hâlâ çalışıyor: &quot;wineserver -k&quot; ile sonlandırın ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>The Wine prefix cannot be used (damaged, made by another Wine or owned by another user). Try &quot;wineboot -u&quot;, or choose a new, empty prefix with the wineprefix key in khub.txt.</source>
        <translation>Wine öneki kullanılamıyor (bozuk, başka bir Wine ile oluşturulmuş ya da başka bir kullanıcıya ait). &quot;wineboot -u&quot; deneyin ya da khub.txt içindeki wineprefix anahtarıyla yeni, boş bir önek seçin.</translation>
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
        <translation>Kestrun %1 konumuna yazamıyor. Ayarlarınız, listeleriniz ve notlarınız kaydedilmeyecek. Kestrun&apos;u --data-dir ve yazabildiğiniz bir klasörle başlatın.</translation>
    </message>
</context>
<context>
    <name>startup::StartupSequence</name>
    <message>
        <source>Find Varnok.exe</source>
        <translation>Varnok.exe&apos;yi bul</translation>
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
        <source>Choose the game&apos;s Varnok.exe, so that Kestrun can start it and edit its settings.</source>
        <translation>Kestrun&apos;un oyunu başlatabilmesi ve ayarlarını düzenleyebilmesi için oyunun Varnok.exe dosyasını seçin.</translation>
    </message>
    <message>
        <source>Choose the game&apos;s Varnok.exe, so that Kestrun can start it and edit its settings. No Wine prefix was found; starting in %1.</source>
        <translation>Kestrun&apos;un oyunu başlatabilmesi ve ayarlarını düzenleyebilmesi için oyunun Varnok.exe dosyasını seçin. Wine öneki bulunamadı; %1 konumundan başlanıyor.</translation>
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
