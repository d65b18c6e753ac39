<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>query::AutoJoin</name>
    <message>
        <source>Joining %1</source>
        <comment>%1: the server&apos;s name</comment>
        <translation>%1 sunucusuna katılınıyor</translation>
    </message>
    <message>
        <source>Auto Join found a free slot on %1.</source>
        <comment>%1: the server&apos;s address</comment>
        <translation>Otomatik katılma %1 üzerinde boş bir yer buldu.</translation>
    </message>
    <message>
        <source>Cannot start Varnok for %1</source>
        <comment>%1: the server&apos;s name</comment>
        <translation>%1 için Varnok başlatılamıyor</translation>
    </message>
    <message>
        <source>Auto Join found a free slot on %1, but the game did not start.</source>
        <comment>%1: the server&apos;s address</comment>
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
        <comment>%1: a time of day, &quot;21:00&quot;</comment>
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
        <comment>%1: a time of day, &quot;21:00&quot;</comment>
        <translation>
            <numerusform>En çok %Ln oyuncu, saat %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>query::PlayerColumns</name>
    <message>
        <source>Name</source>
        <comment>column heading: the player&apos;s name</comment>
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
        <comment>a player&apos;s ping</comment>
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
        <source>Server&apos;s ASE_Register option should be active</source>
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
        <comment>shows the server&apos;s rules</comment>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>Show the server&apos;s rules</source>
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
        <comment>hides the server&apos;s rules</comment>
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
</context>
<context>
    <name>tools::DemoList</name>
    <message>
        <source>The demo&apos;s file name holds control characters; rename it to play it.</source>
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
        <source>This demo&apos;s file name starts with &quot;-&quot;; rename it to play it.</source>
        <translation>Bu demonun dosya adı &quot;-&quot; ile başlıyor; oynatmak için yeniden adlandırın.</translation>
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
        <source>Saved. Characters taunts.txt cannot hold were stored as &quot;?&quot;.</source>
        <translation>Kaydedildi. taunts.txt dosyasının tutamadığı karakterler &quot;?&quot; olarak kaydedildi.</translation>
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
