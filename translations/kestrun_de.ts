<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DeleteUndo</name>
    <message>
        <source>Undo</source>
        <comment>put the deleted entry back</comment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot;</source>
        <translation>„%1“ gelöscht</translation>
    </message>
</context>
<context>
    <name>RssPanel</name>
    <message>
        <source>RSS Feeds</source>
        <translation>RSS-Feeds</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>Feeds</translation>
    </message>
    <message>
        <source>Headlines</source>
        <translation>Schlagzeilen</translation>
    </message>
    <message>
        <source>Could not load: not a web address</source>
        <translation>Laden fehlgeschlagen: keine Webadresse</translation>
    </message>
    <message>
        <source>Could not load: cannot read %1</source>
        <translation>Laden fehlgeschlagen: %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>Could not load: no feed from %1</source>
        <translation>Laden fehlgeschlagen: kein Feed von %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure and the reason the loader gave</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (Double Click)</source>
        <comment>a headline&apos;s tool tip</comment>
        <translation>%1 (Doppelklick)</translation>
    </message>
    <message>
        <source>This headline&apos;s link is not a web address: %1</source>
        <translation>Der Link dieser Schlagzeile ist keine Webadresse: %1</translation>
    </message>
    <message>
        <source>No web browser could open %1</source>
        <translation>Kein Webbrowser konnte %1 öffnen</translation>
    </message>
</context>
<context>
    <name>SaveFailureNotice</name>
    <message>
        <source>Click to hide</source>
        <translation>Zum Ausblenden klicken</translation>
    </message>
    <message>
        <source>Cannot write %1. What you typed stays here and is saved again at your next change.</source>
        <translation>%1 kann nicht geschrieben werden. Was Sie eingegeben haben, bleibt hier erhalten und wird bei Ihrer nächsten Änderung erneut gespeichert.</translation>
    </message>
</context>
<context>
    <name>ServerListPanel</name>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Players: %1 / %2
Map: %3
Ping: %4 ms</source>
        <translation>Spieler: %1 / %2
Karte: %3
Ping: %4 ms</translation>
    </message>
    <message>
        <source>Friends: %1</source>
        <translation>Freunde: %1</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>a server with room for one more player</comment>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Full</source>
        <comment>a server with no free slot</comment>
        <translation>Voll</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a server&apos;s status read aloud</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Stop Auto Join</source>
        <translation>Automatisches Beitreten beenden</translation>
    </message>
    <message>
        <source>Auto Join the first free server</source>
        <translation>Automatisch dem ersten freien Server beitreten</translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>servers joined lately</comment>
        <translation>Zuletzt besucht</translation>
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
        <translation>Diese Wayland-Sitzung lässt kein Programm am Bildschirmrand andocken, daher läuft Kestrun hier als gewöhnliches Fenster und gleitet nicht weg. Für die angedockte Seitenleiste installieren Sie XWayland (das Paket xwayland) und starten Kestrun neu.

Klicken, um diesen Hinweis zu schließen.</translation>
    </message>
</context>
<context>
    <name>mainwindow::GameSettingsSection</name>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>Nick:</source>
        <translation>Nick:</translation>
    </message>
    <message>
        <source>Nick Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Modification:</source>
        <translation>Modifikation:</translation>
    </message>
    <message>
        <source>Modification name in ..\Varnok\Mods directory</source>
        <translation>Name der Modifikation im Ordner ..\Varnok\Mods</translation>
    </message>
    <message>
        <source>Mute Varnok</source>
        <translation>Varnok stumm</translation>
    </message>
    <message>
        <source>Check this to close the sound.</source>
        <translation>Ankreuzen, um den Ton abzuschalten.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Full Screen Varnok</source>
        <translation>Varnok im Vollbild</translation>
    </message>
    <message>
        <source>Auto. ScreenShot</source>
        <translation>Auto-Screenshot</translation>
    </message>
    <message>
        <source>Take screenshot automatically (in &quot;..\Varnok\Screens&quot; directory)</source>
        <translation>Automatisch Screenshots aufnehmen (im Ordner „..\Varnok\Screens“)</translation>
    </message>
    <message>
        <source>Auto. Demo Record</source>
        <translation>Auto-Demoaufnahme</translation>
    </message>
    <message>
        <source>record demo at any moment (../varnok/demos/autodemo*.vrd)</source>
        <translation>Jederzeit eine Demo aufnehmen (../varnok/demos/autodemo*.vrd)</translation>
    </message>
    <message>
        <source>File logging</source>
        <translation>In Datei protokollieren</translation>
    </message>
    <message>
        <source>Your kill logs</source>
        <translation>Ihre Abschussprotokolle</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Speichern</translation>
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
        <translation>Wählen Sie zuerst einen Server aus der Liste oder geben Sie seine IP ein.</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>add a server</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>Server hinzufügen</translation>
    </message>
    <message>
        <source>Add server</source>
        <translation>Server hinzufügen</translation>
    </message>
    <message>
        <source>Del</source>
        <comment>delete the picked server</comment>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Delete Server</source>
        <translation>Server löschen</translation>
    </message>
    <message>
        <source>Delete server</source>
        <translation>Server löschen</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Server-IP</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Default: 23073</source>
        <translation>Standard: 23073</translation>
    </message>
    <message>
        <source>Pass:</source>
        <translation>PW:</translation>
    </message>
    <message>
        <source>Game Password</source>
        <translation>Spielpasswort</translation>
    </message>
    <message>
        <source>Spectator</source>
        <translation>Zuschauer</translation>
    </message>
    <message>
        <source>Check this if you don&apos;t want to play just watch the game</source>
        <translation>Ankreuzen, wenn Sie nicht spielen, sondern nur zuschauen wollen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Remember this server&apos;s password in the desktop&apos;s password store</source>
        <translation>Das Passwort dieses Servers im Passwortspeicher des Desktops merken</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>Server Info</source>
        <translation>Server-Info</translation>
    </message>
    <message>
        <source>Query Server</source>
        <translation>Server abfragen</translation>
    </message>
    <message>
        <source>Join Server</source>
        <comment>button</comment>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Join Server</source>
        <comment>tool tip</comment>
        <translation>Dem Server beitreten</translation>
    </message>
    <message>
        <source>Run Varnok</source>
        <translation>Varnok starten</translation>
    </message>
    <message>
        <source>Run Varnok Only</source>
        <translation>Nur Varnok starten</translation>
    </message>
</context>
<context>
    <name>mainwindow::NewsSection</name>
    <message>
        <source>Fold news</source>
        <translation>Nachrichten einklappen</translation>
    </message>
    <message>
        <source>RSS Feeds:</source>
        <translation>RSS-Feeds:</translation>
    </message>
    <message>
        <source>Loading..</source>
        <translation>Lädt..</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>add a news feed</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Add RSS Feed</source>
        <translation>RSS-Feed hinzufügen</translation>
    </message>
    <message>
        <source>Add feed</source>
        <translation>Feed hinzufügen</translation>
    </message>
    <message>
        <source>Del</source>
        <comment>delete the picked news feed</comment>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Delete RSS Feed</source>
        <translation>RSS-Feed löschen</translation>
    </message>
    <message>
        <source>Delete feed</source>
        <translation>Feed löschen</translation>
    </message>
    <message>
        <source>Refresh every</source>
        <comment>caption before the minutes box</comment>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>Minute</source>
        <comment>the minutes box</comment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Kestrun by its makers</source>
        <translation>Kestrun von seinen Machern</translation>
    </message>
    <message numerus="yes">
        <source>Refresh every %1 minute(s).</source>
        <comment>%1 is where the minutes box stands</comment>
        <translation>
            <numerusform>Jede %1 Minute aktualisieren.</numerusform>
            <numerusform>Alle %1 Minuten aktualisieren.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mainwindow::RememberedPasswords</name>
    <message>
        <source>The desktop&apos;s password store stays locked: no password is remembered.</source>
        <translation>Der Passwortspeicher des Desktops bleibt gesperrt: Es wird kein Passwort gemerkt.</translation>
    </message>
    <message>
        <source>No password store on this desktop: no password is remembered.</source>
        <translation>Kein Passwortspeicher auf diesem Desktop: Es wird kein Passwort gemerkt.</translation>
    </message>
</context>
<context>
    <name>mainwindow::ToolsSection</name>
    <message>
        <source>Extras:</source>
        <translation>Extras:</translation>
    </message>
    <message>
        <source>Taunt Editor</source>
        <translation>Sprüche-Editor</translation>
    </message>
    <message>
        <source>Demo Player</source>
        <translation>Demo-Player</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>Skin-Editor</translation>
    </message>
    <message>
        <source>Skin Editor (Brawler Viewer)</source>
        <translation>Skin-Editor (Brawler Viewer)</translation>
    </message>
    <message>
        <source>Varnok Setup</source>
        <translation>Varnok-Setup</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
</context>
<context>
    <name>widgets::ToolWindow</name>
    <message>
        <source>Close</source>
        <comment>closes this window</comment>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
