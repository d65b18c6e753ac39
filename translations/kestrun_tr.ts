<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>widgets::ToolWindow</name>
    <message>
        <source>Close</source>
        <comment>closes this window</comment>
        <translation>Kapat</translation>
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
    <name>query::ServerInfoWindow</name>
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
        <source>Friend&apos;s name</source>
        <translation>Arkadaşın adı</translation>
    </message>
    <message>
        <source>A player&apos;s name; * stands for any text, as in [ABC]*</source>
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
    <name>ServerListPanel</name>
    <message>
        <source>Friends…</source>
        <translation>Arkadaşlar…</translation>
    </message>
</context>
<context>
    <name>app::Session</name>
    <message>
        <source>Pick this server</source>
        <translation>Bu sunucuyu seç</translation>
    </message>
</context>
</TS>
