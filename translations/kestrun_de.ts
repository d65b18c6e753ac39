<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>AboutWindow</name>
        <message>
            <source>Close</source>
            <comment>closes this window</comment>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Kestrun %1 - About</source>
            <comment>the window's title; %1 is the version</comment>
            <translation>Kestrun %1 - Über</translation>
        </message>
        <message>
            <source>- Kestrun -

Made by the Kestrun developers

Email : %1
Web : %2</source>
            <translation>- Kestrun -

Gemacht von den Kestrun-Entwicklern

E-Mail : %1
Web : %2</translation>
        </message>
    </context>
    <context>
        <name>AddFeedWindow</name>
        <message>
            <source>Add RSS Feed</source>
            <translation>RSS-Feed hinzufügen</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>Adresse:</translation>
        </message>
        <message>
            <source>Ex.: %1</source>
            <translation>Bsp.: %1</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Enter an address</source>
            <translation>Geben Sie eine Adresse ein</translation>
        </message>
    </context>
    <context>
        <name>AddServerWindow</name>
        <message>
            <source>Add Server</source>
            <translation>Server hinzufügen</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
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
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DeleteUndo</name>
        <message>
            <source>Undo</source>
            <comment>put the deleted entry back</comment>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>Deleted "%1"</source>
            <translation>„%1“ gelöscht</translation>
        </message>
    </context>
    <context>
        <name>FeedFetcher</name>
        <message>
            <source>HTTP status %1</source>
            <translation>HTTP-Status %1</translation>
        </message>
        <message>
            <source>the download was cut short</source>
            <translation>der Download brach vorzeitig ab</translation>
        </message>
        <message>
            <source>no answer within %L1 seconds</source>
            <translation>keine Antwort innerhalb von %L1 Sekunden</translation>
        </message>
        <message>
            <source>not a web address or a local file</source>
            <translation>weder eine Webadresse noch eine lokale Datei</translation>
        </message>
        <message>
            <source>the feed is larger than %1 KB</source>
            <translation>der Feed ist größer als %1 KB</translation>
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
            <source>Friend's name</source>
            <translation>Name des Freundes</translation>
        </message>
        <message>
            <source>A player's name; * stands for any text, as in [ABC]*</source>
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
            <source>Find Varnok.exe</source>
            <translation>Varnok.exe suchen</translation>
        </message>
        <message>
            <source>Find 'Varnok.exe'</source>
            <translation>„Varnok.exe“ suchen</translation>
        </message>
        <message>
            <source>Hide when inactive</source>
            <translation>Inaktiv ausblenden</translation>
        </message>
        <message>
            <source>Start with Windows</source>
            <translation>Mit Windows starten</translation>
        </message>
        <message>
            <source>Start at login</source>
            <translation>Bei Anmeldung starten</translation>
        </message>
        <message>
            <source>Refresh server status</source>
            <translation>Serverstatus abfragen</translation>
        </message>
        <message numerus="yes">
            <source>%n s</source>
            <comment>refresh every n seconds</comment>
            <translation>
                <numerusform>%n s</numerusform>
                <numerusform>%n s</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n min</source>
            <comment>refresh every n minutes</comment>
            <translation>
                <numerusform>%n min</numerusform>
                <numerusform>%n min</numerusform>
            </translation>
        </message>
        <message>
            <source>Off</source>
            <comment>no refresh of the server status</comment>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Refresh server status: %1</source>
            <translation>Serverstatus abfragen: %1</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Über</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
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
            <comment>a headline's tool tip</comment>
            <translation>%1 (Doppelklick)</translation>
        </message>
        <message>
            <source>This headline's link is not a web address: %1</source>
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
            <comment>between the parts of a server's status read aloud</comment>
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
        <message>
            <source>Friends…</source>
            <translation>Freunde…</translation>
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
            <translation>Diese Wayland-Sitzung lässt kein Programm am Bildschirmrand andocken, daher läuft Kestrun hier als gewöhnliches Fenster und gleitet nicht weg. Für die angedockte Seitenleiste installieren Sie XWayland (das Paket xwayland) und starten Kestrun neu.

Klicken, um diesen Hinweis zu schließen.</translation>
        </message>
    </context>
    <context>
        <name>app::Session</name>
        <message>
            <source>Pick this server</source>
            <translation>Diesen Server wählen</translation>
        </message>
    </context>
    <context>
        <name>core::DataFiles</name>
        <message>
            <source>Cannot write %1</source>
            <translation>%1 kann nicht geschrieben werden</translation>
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
        <name>core::GameConfig</name>
        <message>
            <source>The modification name holds control characters.</source>
            <translation>Der Modifikationsname enthält Steuerzeichen.</translation>
        </message>
        <message>
            <source>Enter an IP and Port</source>
            <translation>Geben Sie IP und Port ein</translation>
        </message>
        <message>
            <source>Not a server address: %1</source>
            <translation>Keine Serveradresse: %1</translation>
        </message>
        <message>
            <source>Not a port number: %1</source>
            <translation>Keine Portnummer: %1</translation>
        </message>
        <message>
            <source>The password holds control characters.</source>
            <translation>Das Passwort enthält Steuerzeichen.</translation>
        </message>
        <message>
            <source>The command line would be longer than Windows allows (32,767 characters). Shorten the modification name or the password.</source>
            <translation>Die Befehlszeile wäre länger, als Windows erlaubt (32.767 Zeichen). Kürzen Sie den Modifikationsnamen oder das Passwort.</translation>
        </message>
    </context>
    <context>
        <name>core::GameLauncher</name>
        <message>
            <source>Cannot find %1</source>
            <translation>%1 wurde nicht gefunden</translation>
        </message>
        <message>
            <source>%1 is a Windows program and needs Wine, which was not found. Install wine, or set wine= in %2 to the wine program.</source>
            <translation>%1 ist ein Windows-Programm und braucht Wine, das nicht gefunden wurde. Installieren Sie wine, oder setzen Sie wine= in %2 auf das Wine-Programm.</translation>
        </message>
    </context>
    <context>
        <name>core::GameSetup</name>
        <message>
            <source>Cannot write the game's settings to %1: %2</source>
            <translation>Die Einstellungen des Spiels können nicht nach %1 geschrieben werden: %2</translation>
        </message>
        <message>
            <source>The game's settings file is saved as UTF-16 text, which Kestrun cannot read: %1. The settings shown are the defaults, not the game's. Save the file as ANSI text (in a text editor), then start Kestrun again.</source>
            <translation>Die Einstellungsdatei des Spiels ist als UTF-16-Text gespeichert, den Kestrun nicht lesen kann: %1. Angezeigt werden die Vorgaben, nicht die Einstellungen des Spiels. Speichern Sie die Datei (in einem Texteditor) als ANSI-Text, und starten Sie Kestrun dann neu.</translation>
        </message>
    </context>
    <context>
        <name>core::ListFile</name>
        <message>
            <source>The name holds control characters.</source>
            <translation>Der Name enthält Steuerzeichen.</translation>
        </message>
        <message>
            <source>The address holds control characters.</source>
            <translation>Die Adresse enthält Steuerzeichen.</translation>
        </message>
        <message>
            <source>The name holds invisible formatting characters.</source>
            <translation>Der Name enthält unsichtbare Formatierungszeichen.</translation>
        </message>
        <message>
            <source>The address holds invisible formatting characters.</source>
            <translation>Die Adresse enthält unsichtbare Formatierungszeichen.</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>Geben Sie einen Namen ein</translation>
        </message>
        <message>
            <source>The name is longer than %1 characters.</source>
            <translation>Der Name ist länger als %1 Zeichen.</translation>
        </message>
        <message>
            <source>The name cannot hold "|".</source>
            <translation>Der Name darf kein „|“ enthalten.</translation>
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
            <source>Take screenshot automatically (in "..\Varnok\Screens" directory)</source>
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
            <comment>the program's name</comment>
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
            <source>Check this if you don't want to play just watch the game</source>
            <translation>Ankreuzen, wenn Sie nicht spielen, sondern nur zuschauen wollen</translation>
        </message>
        <message>
            <source>Keep</source>
            <translation>Merken</translation>
        </message>
        <message>
            <source>Remember this server's password in the desktop's password store</source>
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
            <source>The desktop's password store stays locked: no password is remembered.</source>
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
        <name>platform::EarlyExitWatch</name>
        <message>
            <source>exit code %1</source>
            <translation>Exit-Code %1</translation>
        </message>
        <message>
            <source>signal %1</source>
            <translation>Signal %1</translation>
        </message>
        <message>
            <source>The game is a 32-bit Windows program and this Wine cannot run 32-bit programs. On Debian: sudo dpkg --add-architecture i386 &amp;&amp; sudo apt update &amp;&amp; sudo apt install wine32:i386</source>
            <translation>Das Spiel ist ein 32-Bit-Windows-Programm, und dieses Wine kann keine 32-Bit-Programme ausführen. Unter Debian: sudo dpkg --add-architecture i386 &amp;&amp; sudo apt update &amp;&amp; sudo apt install wine32:i386</translation>
        </message>
        <message>
            <source>Another version of Wine is still running: end it with "wineserver -k" and try again.</source>
            <translation>Eine andere Version von Wine läuft noch: Beenden Sie sie mit "wineserver -k", und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The Wine prefix cannot be used (damaged, made by another Wine or owned by another user). Try "wineboot -u", or choose a new, empty prefix with the wineprefix key in khub.txt.</source>
            <translation>Das Wine-Präfix ist nicht nutzbar (beschädigt, von einem anderen Wine angelegt oder im Besitz eines anderen Benutzers). Versuchen Sie "wineboot -u", oder wählen Sie mit dem Schlüssel wineprefix in khub.txt ein neues, leeres Präfix.</translation>
        </message>
        <message>
            <source>%1 ended right after it started (%2).</source>
            <translation>%1 wurde gleich nach dem Start beendet (%2).</translation>
        </message>
        <message>
            <source>It printed last:</source>
            <translation>Zuletzt ausgegeben:</translation>
        </message>
        <message>
            <source>Everything it printed is in %1</source>
            <translation>Alle Ausgaben stehen in %1</translation>
        </message>
    </context>
    <context>
        <name>platform::Profile</name>
        <message>
            <source>it cannot be opened</source>
            <translation>sie kann nicht geöffnet werden</translation>
        </message>
        <message>
            <source>it is not a text file</source>
            <translation>sie ist keine Textdatei</translation>
        </message>
        <message>
            <source>it is saved as UTF-16 text</source>
            <translation>sie ist als UTF-16-Text gespeichert</translation>
        </message>
        <message>
            <source>it is larger than %1 KB</source>
            <translation>sie ist größer als %1 KB</translation>
        </message>
        <message>
            <source>a name or value holds a line break or a character the file cannot keep</source>
            <translation>ein Name oder Wert enthält einen Zeilenumbruch oder ein Zeichen, das die Datei nicht aufnehmen kann</translation>
        </message>
    </context>
    <context>
        <name>query::AutoJoin</name>
        <message>
            <source>Joining %1</source>
            <comment>%1: the server's name</comment>
            <translation>Trete %1 bei</translation>
        </message>
        <message>
            <source>Auto Join found a free slot on %1.</source>
            <comment>%1: the server's address</comment>
            <translation>Automatisch beitreten hat einen freien Platz auf %1 gefunden.</translation>
        </message>
        <message>
            <source>Cannot start Varnok for %1</source>
            <comment>%1: the server's name</comment>
            <translation>Varnok kann für %1 nicht gestartet werden</translation>
        </message>
        <message>
            <source>Auto Join found a free slot on %1, but the game did not start.</source>
            <comment>%1: the server's address</comment>
            <translation>Automatisch beitreten hat einen freien Platz auf %1 gefunden, aber das Spiel ist nicht gestartet.</translation>
        </message>
    </context>
    <context>
        <name>query::HistoryPlot</name>
        <message>
            <source>Players, last 24 hours</source>
            <translation>Spieler, letzte 24 Stunden</translation>
        </message>
        <message>
            <source>Players, last 7 days</source>
            <translation>Spieler, letzte 7 Tage</translation>
        </message>
    </context>
    <context>
        <name>query::HistorySummary</name>
        <message>
            <source>Busiest around %1</source>
            <comment>%1: a time of day, "21:00"</comment>
            <translation>Am vollsten gegen %1</translation>
        </message>
        <message>
            <source>no answers</source>
            <comment>the server never answered in the plotted time</comment>
            <translation>keine Antworten</translation>
        </message>
        <message>
            <source>no players</source>
            <comment>nobody played in the plotted time</comment>
            <translation>keine Spieler</translation>
        </message>
        <message numerus="yes">
            <source>peak %Ln players at %1</source>
            <comment>%1: a time of day, "21:00"</comment>
            <translation>
                <numerusform>Höchststand %Ln Spieler um %1</numerusform>
                <numerusform>Höchststand %Ln Spieler um %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>query::PlayerColumns</name>
        <message>
            <source>Name</source>
            <comment>column heading: the player's name</comment>
            <translation>Name</translation>
        </message>
        <message>
            <source>Score</source>
            <comment>column heading</comment>
            <translation>Punkte</translation>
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
            <translation>Geben Sie eine IP und einen Port ein</translation>
        </message>
        <message>
            <source>Loading..</source>
            <comment>the Server Info button while its window opens</comment>
            <translation>Lädt..</translation>
        </message>
        <message>
            <source>Server Info</source>
            <translation>Serverinfo</translation>
        </message>
        <message>
            <source>GameMode:</source>
            <translation>Spielmodus:</translation>
        </message>
        <message>
            <source>Map: %1</source>
            <translation>Karte: %1</translation>
        </message>
        <message>
            <source>Players: %1</source>
            <comment>the count of players on the server</comment>
            <translation>Spieler: %1</translation>
        </message>
        <message>
            <source>Server's ASE_Register option should be active</source>
            <translation>Die Option ASE_Register des Servers sollte aktiv sein</translation>
        </message>
        <message>
            <source>Refresh</source>
            <comment>ask the server again</comment>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>Join Server</source>
            <translation>Beitreten</translation>
        </message>
        <message>
            <source>Auto Join</source>
            <translation>Automatisch beitreten</translation>
        </message>
        <message>
            <source>?</source>
            <comment>asks what Auto Join is</comment>
            <translation>?</translation>
        </message>
        <message>
            <source>What is this?</source>
            <translation>Was ist das?</translation>
        </message>
        <message>
            <source>What is Auto Join?</source>
            <translation>Was ist automatisch beitreten?</translation>
        </message>
        <message>
            <source>Players</source>
            <comment>shows the player list</comment>
            <translation>Spieler</translation>
        </message>
        <message>
            <source>Show the players</source>
            <translation>Die Spieler zeigen</translation>
        </message>
        <message>
            <source>Show players</source>
            <translation>Spieler zeigen</translation>
        </message>
        <message>
            <source>Player list</source>
            <translation>Spielerliste</translation>
        </message>
        <message>
            <source>Rule list</source>
            <translation>Regelliste</translation>
        </message>
        <message>
            <source>Rules</source>
            <comment>shows the server's rules</comment>
            <translation>Regeln</translation>
        </message>
        <message>
            <source>Show the server's rules</source>
            <translation>Die Regeln des Servers zeigen</translation>
        </message>
        <message>
            <source>Show rules</source>
            <translation>Regeln zeigen</translation>
        </message>
        <message>
            <source>7 days</source>
            <translation>7 Tage</translation>
        </message>
        <message>
            <source>Show the last 7 days</source>
            <translation>Die letzten 7 Tage zeigen</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Bitte warten...</translation>
        </message>
        <message>
            <source>Ping: %1 ms</source>
            <translation>Ping: %1 ms</translation>
        </message>
        <message>
            <source>GameMode: %1</source>
            <translation>Spielmodus: %1</translation>
        </message>
        <message>
            <source>%1 / %2</source>
            <comment>players of most players</comment>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>No response</source>
            <translation>Keine Antwort</translation>
        </message>
        <message>
            <source>Hide</source>
            <comment>hides the player list</comment>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Hide players</source>
            <translation>Spieler ausblenden</translation>
        </message>
        <message>
            <source>Hide</source>
            <comment>hides the server's rules</comment>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Hide rules</source>
            <translation>Regeln ausblenden</translation>
        </message>
        <message>
            <source>24 hours</source>
            <translation>24 Stunden</translation>
        </message>
        <message>
            <source>Show the last 24 hours</source>
            <translation>Die letzten 24 Stunden zeigen</translation>
        </message>
        <message>
            <source>Stop Auto Join</source>
            <translation>Automatisches Beitreten beenden</translation>
        </message>
        <message>
            <source>Stop waiting for a free slot</source>
            <translation>Nicht mehr auf einen freien Platz warten</translation>
        </message>
        <message numerus="yes">
            <source>Waiting for a free slot… (asked %n s ago)</source>
            <translation>
                <numerusform>Warte auf einen freien Platz… (vor %n s gefragt)</numerusform>
                <numerusform>Warte auf einen freien Platz… (vor %n s gefragt)</numerusform>
            </translation>
        </message>
        <message>
            <source>Auto Join?</source>
            <translation>Automatisch beitreten?</translation>
        </message>
        <message>
            <source>Automatically checks the server every 5 sec. and joins the game if the server is not full</source>
            <translation>Fragt den Server alle 5 Sek. ab und tritt dem Spiel bei, sobald der Server nicht mehr voll ist</translation>
        </message>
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
        <name>rss::RssParser</name>
        <message>
            <source>an element has more than %1 attributes</source>
            <translation>ein Element hat mehr als %1 Attribute</translation>
        </message>
        <message>
            <source>its entities expand to more than %1 characters</source>
            <translation>seine Entitäten ergeben mehr als %1 Zeichen</translation>
        </message>
        <message>
            <source>(no title)</source>
            <translation>(ohne Titel)</translation>
        </message>
        <message>
            <source>The feed is refused: %1.</source>
            <translation>Der Feed wird abgelehnt: %1.</translation>
        </message>
        <message>
            <source>The feed is refused: its elements nest deeper than %1 levels.</source>
            <translation>Der Feed wird abgelehnt: Seine Elemente sind tiefer als %1 Ebenen verschachtelt.</translation>
        </message>
        <message>
            <source>The feed ends early: the download was cut short.</source>
            <translation>Der Feed endet vorzeitig: Der Download brach ab.</translation>
        </message>
        <message>
            <source>Not an XML document: %1</source>
            <translation>Kein XML-Dokument: %1</translation>
        </message>
    </context>
    <context>
        <name>startup::Settings</name>
        <message>
            <source>Kestrun cannot write to %1. Your settings, lists and notes will not be saved. Start Kestrun with --data-dir and a folder you can write to.</source>
            <translation>Kestrun kann nicht in %1 schreiben. Ihre Einstellungen, Listen und Notizen werden nicht gespeichert. Starten Sie Kestrun mit --data-dir und einem Ordner, in den Sie schreiben können.</translation>
        </message>
    </context>
    <context>
        <name>startup::StartupSequence</name>
        <message>
            <source>Find Varnok.exe</source>
            <translation>Varnok.exe suchen</translation>
        </message>
        <message>
            <source>Kestrun is already running...</source>
            <translation>Kestrun läuft bereits...</translation>
        </message>
        <message>
            <source>This program needs minimum 768 screen height. Your screen height is %1. So program will terminate now.</source>
            <translation>Dieses Programm braucht eine Bildschirmhöhe von mindestens 768. Ihr Bildschirm ist %1 hoch. Das Programm wird jetzt beendet.</translation>
        </message>
        <message>
            <source>This is first run. You need to find varnok.exe. Program will terminate now.</source>
            <translation>Dies ist der erste Start. Sie müssen varnok.exe suchen. Das Programm wird jetzt beendet.</translation>
        </message>
        <message>
            <source>it has no [%1] section</source>
            <translation>sie hat keinen Abschnitt [%1]</translation>
        </message>
        <message>
            <source>It could not be moved aside, so new settings may not be saved.</source>
            <translation>Sie konnte nicht beiseitegelegt werden, daher werden neue Einstellungen womöglich nicht gespeichert.</translation>
        </message>
        <message>
            <source>It was kept as %1 and new settings are made.</source>
            <translation>Sie wurde als %1 aufbewahrt, und neue Einstellungen werden angelegt.</translation>
        </message>
        <message>
            <source>The settings file %1 could not be read: %2. %3</source>
            <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden: %2. %3</translation>
        </message>
        <message>
            <source>Choose the game's Varnok.exe, so that Kestrun can start it and edit its settings.</source>
            <translation>Wählen Sie die Varnok.exe des Spiels, damit Kestrun es starten und seine Einstellungen bearbeiten kann.</translation>
        </message>
        <message>
            <source>Choose the game's Varnok.exe, so that Kestrun can start it and edit its settings. No Wine prefix was found; starting in %1.</source>
            <translation>Wählen Sie die Varnok.exe des Spiels, damit Kestrun es starten und seine Einstellungen bearbeiten kann. Es wurde kein Wine-Präfix gefunden; die Suche beginnt in %1.</translation>
        </message>
    </context>
    <context>
        <name>tools::DemoList</name>
        <message>
            <source>The demo's file name holds control characters; rename it to play it.</source>
            <translation>Der Dateiname der Demo enthält Steuerzeichen; benennen Sie sie um, um sie abzuspielen.</translation>
        </message>
        <message>
            <source>The speed holds control characters.</source>
            <translation>Die Geschwindigkeit enthält Steuerzeichen.</translation>
        </message>
    </context>
    <context>
        <name>tools::DemoPlayer</name>
        <message>
            <source>Demo Player</source>
            <translation>Demo-Player</translation>
        </message>
        <message>
            <source>Demos :</source>
            <translation>Demos :</translation>
        </message>
        <message>
            <source>Demos</source>
            <translation>Demos</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Tempo :</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Tempo</translation>
        </message>
        <message>
            <source>%</source>
            <comment>the speed is in percent</comment>
            <translation>%</translation>
        </message>
        <message>
            <source>Free Cam</source>
            <translation>Freie Kamera</translation>
        </message>
        <message>
            <source>No Texts</source>
            <translation>Ohne Texte</translation>
        </message>
        <message>
            <source>Select a demo first.</source>
            <translation>Wählen Sie zuerst eine Demo.</translation>
        </message>
        <message>
            <source>Refresh</source>
            <comment>read the Demos folder again</comment>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>Play Demo</source>
            <translation>Demo abspielen</translation>
        </message>
        <message>
            <source>The game location does not end in Varnok.exe, so there is no Demos folder.</source>
            <translation>Der Spielort endet nicht auf Varnok.exe, daher gibt es keinen Ordner Demos.</translation>
        </message>
        <message>
            <source>No Demos folder beside the game yet.</source>
            <translation>Neben dem Spiel gibt es noch keinen Ordner Demos.</translation>
        </message>
        <message>
            <source>This demo's file name starts with "-"; rename it to play it.</source>
            <translation>Der Dateiname dieser Demo beginnt mit „-“; benennen Sie sie um, um sie abzuspielen.</translation>
        </message>
        <message>
            <source>Please Wait...</source>
            <translation>Bitte warten...</translation>
        </message>
    </context>
    <context>
        <name>tools::TauntEditor</name>
        <message>
            <source>Taunt Editor</source>
            <translation>Spott-Editor</translation>
        </message>
        <message>
            <source>Save</source>
            <comment>write the taunts to the file</comment>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>The game location does not end in Varnok.exe, so taunts.txt cannot be found. Set the game location first.</source>
            <translation>Der Spielort endet nicht auf Varnok.exe, daher ist taunts.txt nicht zu finden. Legen Sie zuerst den Spielort fest.</translation>
        </message>
        <message>
            <source>taunts.txt was not found beside the game; Save creates it.</source>
            <translation>taunts.txt wurde neben dem Spiel nicht gefunden; Speichern legt sie an.</translation>
        </message>
        <message>
            <source>Cannot read taunts.txt: %1</source>
            <comment>%1: why, from the system</comment>
            <translation>taunts.txt kann nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>taunts.txt has %1 of %2 lines; the other fields start empty.</source>
            <translation>taunts.txt hat %1 von %2 Zeilen; die übrigen Felder beginnen leer.</translation>
        </message>
        <message>
            <source>Not saved: %1. taunts.txt was left as it was.</source>
            <comment>%1: why, from the system</comment>
            <translation>Nicht gespeichert: %1. taunts.txt blieb, wie sie war.</translation>
        </message>
        <message>
            <source>Saved. Characters taunts.txt cannot hold were stored as "?".</source>
            <translation>Gespeichert. Zeichen, die taunts.txt nicht aufnehmen kann, wurden als „?“ gespeichert.</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>Gespeichert.</translation>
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
            <translation>Schließen</translation>
        </message>
    </context>
</TS>
