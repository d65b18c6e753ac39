<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>hueb::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Huebrush</source>
        <comment>the program&apos;s name</comment>
        <translation>Huebrush</translation>
    </message>
    <message>
        <source>Huebrush v2.5</source>
        <comment>the program&apos;s name and version</comment>
        <translation>Huebrush v2.5</translation>
    </message>
    <message>
        <source>Huebrush was made by the Kestrun team.

Web: %1
E-mail: %2

Greetings to Osprey, Tamsin, Vukko, Larkspur
and everyone in the [GRV] Grey Ravens clan.

Have fun out there, Varnok players!</source>
        <translation>Huebrush, Kestrun ekibi tarafından yapıldı.

Web: %1
E-posta: %2

Osprey, Tamsin, Vukko, Larkspur
ve [GRV] Grey Ravens klanındaki herkese selamlar.

İyi eğlenceler, Varnok oyuncuları!</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Emeği geçenler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>hueb::HuebDialog</name>
    <message>
        <source>Huebrush v2.5</source>
        <comment>the program&apos;s name and version</comment>
        <translation>Huebrush v2.5</translation>
    </message>
    <message>
        <source>&amp;Varnok configuration file</source>
        <translation>&amp;Varnok yapılandırma dosyası</translation>
    </message>
    <message>
        <source>Varnok configuration file</source>
        <translation>Varnok yapılandırma dosyası</translation>
    </message>
    <message>
        <source>Browse for the configuration file</source>
        <translation>Yapılandırma dosyasına gözat</translation>
    </message>
    <message>
        <source>Locate the Varnok configuration file</source>
        <translation>Varnok yapılandırma dosyasını bulun</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <comment>read the colours from the file</comment>
        <translation>&amp;Yükle</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>read the colours from the file</comment>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>&amp;Player colors</source>
        <translation>&amp;Oyuncu renkleri</translation>
    </message>
    <message>
        <source>Player colors</source>
        <translation>Oyuncu renkleri</translation>
    </message>
    <message>
        <source>Skin</source>
        <comment>the colour of the player&apos;s skin</comment>
        <translation>Ten</translation>
    </message>
    <message>
        <source>Pick the skin colour</source>
        <translation>Ten rengini seç</translation>
    </message>
    <message>
        <source>Main</source>
        <comment>the player&apos;s main colour: the shirt</comment>
        <translation>Gömlek</translation>
    </message>
    <message>
        <source>Pick the main colour</source>
        <translation>Ana rengi (gömlek) seç</translation>
    </message>
    <message>
        <source>Pants</source>
        <comment>the colour of the player&apos;s trousers</comment>
        <translation>Pantolon</translation>
    </message>
    <message>
        <source>Pick the pants colour</source>
        <translation>Pantolon rengini seç</translation>
    </message>
    <message>
        <source>Hair</source>
        <comment>the colour of the player&apos;s hair</comment>
        <translation>Saç</translation>
    </message>
    <message>
        <source>Pick the hair colour</source>
        <translation>Saç rengini seç</translation>
    </message>
    <message>
        <source>Skin &amp;visibility</source>
        <translation>Ten &amp;görünürlüğü</translation>
    </message>
    <message>
        <source>Skin visibility</source>
        <translation>Ten görünürlüğü</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Görünür</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Görünmez</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>write the colours into the file</comment>
        <translation>&amp;Uygula</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>write the colours into the file</comment>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>The Varnok configuration file could not be found!</source>
        <translation>Varnok yapılandırma dosyası bulunamadı!</translation>
    </message>
    <message>
        <source>The Varnok configuration file could not be read!</source>
        <translation>Varnok yapılandırma dosyası okunamadı!</translation>
    </message>
    <message>
        <source>The Varnok configuration file is saved as UTF-16 text. Save it as ANSI text to edit it here.</source>
        <translation>Varnok yapılandırma dosyası UTF-16 metni olarak kaydedilmiş. Burada düzenlemek için ANSI metni olarak kaydedin.</translation>
    </message>
    <message>
        <source>The Varnok configuration file is not a text file!</source>
        <translation>Varnok yapılandırma dosyası bir metin dosyası değil!</translation>
    </message>
    <message>
        <source>The Varnok configuration file is too large to be a configuration file!</source>
        <translation>Varnok yapılandırma dosyası, bir yapılandırma dosyası olamayacak kadar büyük!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Could not write to the Varnok configuration file!</source>
        <translation>Varnok yapılandırma dosyasına yazılamadı!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Varnok configuration has been saved!
</source>
        <translation>Varnok yapılandırması kaydedildi!
</translation>
    </message>
</context>
<context>
    <name>hueb::HuebServices</name>
    <message>
        <source>Locate the Varnok configuration file</source>
        <translation>Varnok yapılandırma dosyasını bulun</translation>
    </message>
    <message>
        <source>Configuration files (*.ini)</source>
        <translation>Yapılandırma dosyaları (*.ini)</translation>
    </message>
</context>
</TS>
