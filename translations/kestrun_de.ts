<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>query::AutoJoin</name>
    <message>
        <source>Joining %1</source>
        <comment>%1: the server&apos;s name</comment>
        <translation>Trete %1 bei</translation>
    </message>
    <message>
        <source>Auto Join found a free slot on %1.</source>
        <comment>%1: the server&apos;s address</comment>
        <translation>Automatisch beitreten hat einen freien Platz auf %1 gefunden.</translation>
    </message>
    <message>
        <source>Cannot start Varnok for %1</source>
        <comment>%1: the server&apos;s name</comment>
        <translation>Varnok kann für %1 nicht gestartet werden</translation>
    </message>
    <message>
        <source>Auto Join found a free slot on %1, but the game did not start.</source>
        <comment>%1: the server&apos;s address</comment>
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
        <comment>%1: a time of day, &quot;21:00&quot;</comment>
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
        <comment>%1: a time of day, &quot;21:00&quot;</comment>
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
        <comment>column heading: the player&apos;s name</comment>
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
        <comment>a player&apos;s ping</comment>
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
        <source>Server&apos;s ASE_Register option should be active</source>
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
        <comment>shows the server&apos;s rules</comment>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Show the server&apos;s rules</source>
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
        <comment>hides the server&apos;s rules</comment>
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
</context>
<context>
    <name>tools::DemoList</name>
    <message>
        <source>The demo&apos;s file name holds control characters; rename it to play it.</source>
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
        <source>This demo&apos;s file name starts with &quot;-&quot;; rename it to play it.</source>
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
        <source>Saved. Characters taunts.txt cannot hold were stored as &quot;?&quot;.</source>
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
