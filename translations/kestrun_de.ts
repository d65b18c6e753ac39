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
        <comment>the window&apos;s title; %1 is the version</comment>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <name>Menu</name>
    <message>
        <source>Find Varnok.exe</source>
        <translation>Varnok.exe suchen</translation>
    </message>
    <message>
        <source>Find &apos;Varnok.exe&apos;</source>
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
</context>
<context>
    <name>RssPanel</name>
    <message>
        <source>No web browser could open %1</source>
        <translation>Kein Webbrowser konnte %1 öffnen</translation>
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
        <source>Cannot write the game&apos;s settings to %1: %2</source>
        <translation>Die Einstellungen des Spiels können nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The game&apos;s settings file is saved as UTF-16 text, which Kestrun cannot read: %1. The settings shown are the defaults, not the game&apos;s. Save the file as ANSI text (in a text editor), then start Kestrun again.</source>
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
        <source>The name cannot hold &quot;|&quot;.</source>
        <translation>Der Name darf kein „|“ enthalten.</translation>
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
        <source>Another version of Wine is still running: end it with &quot;wineserver -k&quot; and try again.</source>
        <translation>Eine andere Version von Wine läuft noch: Beenden Sie sie mit &quot;wineserver -k&quot;, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The Wine prefix cannot be used (damaged, made by another Wine or owned by another user). Try &quot;wineboot -u&quot;, or choose a new, empty prefix with the wineprefix key in khub.txt.</source>
        <translation>Das Wine-Präfix ist nicht nutzbar (beschädigt, von einem anderen Wine angelegt oder im Besitz eines anderen Benutzers). Versuchen Sie &quot;wineboot -u&quot;, oder wählen Sie mit dem Schlüssel wineprefix in khub.txt ein neues, leeres Präfix.</translation>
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
        <source>Choose the game&apos;s Varnok.exe, so that Kestrun can start it and edit its settings.</source>
        <translation>Wählen Sie die Varnok.exe des Spiels, damit Kestrun es starten und seine Einstellungen bearbeiten kann.</translation>
    </message>
    <message>
        <source>Choose the game&apos;s Varnok.exe, so that Kestrun can start it and edit its settings. No Wine prefix was found; starting in %1.</source>
        <translation>Wählen Sie die Varnok.exe des Spiels, damit Kestrun es starten und seine Einstellungen bearbeiten kann. Es wurde kein Wine-Präfix gefunden; die Suche beginnt in %1.</translation>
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
