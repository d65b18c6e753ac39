<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>widgets::ToolWindow</name>
    <message>
        <source>Close</source>
        <comment>closes this window</comment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>core::FriendWatch</name>
    <message numerus="yes">
        <source>%n friends are playing</source>
        <translation>
            <numerusform>%n Freund spielt</numerusform>
            <numerusform>%n Freunde spielen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is playing on %2 — %3/%4</source>
        <translation>%1 spielt auf %2 — %3/%4</translation>
    </message>
    <message>
        <source>%1 and %2 are playing on %3 — %4/%5</source>
        <translation>%1 und %2 spielen auf %3 — %4/%5</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 and %n more are playing on %3 — %4/%5</source>
        <translation>
            <numerusform>%1, %2 und %n weiterer spielen auf %3 — %4/%5</numerusform>
            <numerusform>%1, %2 und %n weitere spielen auf %3 — %4/%5</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>query::ServerInfoWindow</name>
    <message>
        <source>Add to friends</source>
        <translation>Zu Freunden hinzufügen</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FriendsWindow</name>
    <message>
        <source>Friends</source>
        <translation>Freunde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Playing on</source>
        <translation>Spielt auf</translation>
    </message>
    <message>
        <source>Friend&apos;s name</source>
        <translation>Name des Freundes</translation>
    </message>
    <message>
        <source>A player&apos;s name; * stands for any text, as in [ABC]*</source>
        <translation>Name eines Spielers; * steht für beliebigen Text, wie in [ABC]*</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>adds the name typed to the friends</comment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add the name typed to the friends</source>
        <translation>Den eingegebenen Namen zu den Freunden hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>deletes the picked friend</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the picked friend</source>
        <translation>Den gewählten Freund löschen</translation>
    </message>
    <message>
        <source>%1 is a friend already.</source>
        <translation>%1 ist schon ein Freund.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Friend notices</source>
        <translation>Freunde melden</translation>
    </message>
    <message>
        <source>Tell me on the desktop when a friend starts playing on a favourite</source>
        <translation>Auf dem Desktop melden, wenn ein Freund auf einem Favoriten zu spielen beginnt</translation>
    </message>
    <message>
        <source>Friend notifications</source>
        <translation>Benachrichtigungen über Freunde</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Freunde</translation>
    </message>
    <message>
        <source>The friends list and where they play</source>
        <translation>Die Freundesliste und wo sie spielen</translation>
    </message>
</context>
<context>
    <name>ServerListPanel</name>
    <message>
        <source>Friends…</source>
        <translation>Freunde…</translation>
    </message>
</context>
<context>
    <name>app::Session</name>
    <message>
        <source>Pick this server</source>
        <translation>Diesen Server wählen</translation>
    </message>
</context>
</TS>
