<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>hueb::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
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
        <translation>Huebrush wurde vom Kestrun-Team gemacht.

Web: %1
E-Mail: %2

Grüße an Osprey, Tamsin, Vukko, Larkspur
und alle im Clan [GRV] Grey Ravens.

Viel Spaß da draußen, Varnok-Spieler!</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>&amp;Varnok-Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Varnok configuration file</source>
        <translation>Varnok-Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Browse for the configuration file</source>
        <translation>Nach der Konfigurationsdatei suchen</translation>
    </message>
    <message>
        <source>Locate the Varnok configuration file</source>
        <translation>Die Varnok-Konfigurationsdatei suchen</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <comment>read the colours from the file</comment>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>read the colours from the file</comment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>&amp;Player colors</source>
        <translation>&amp;Spielerfarben</translation>
    </message>
    <message>
        <source>Player colors</source>
        <translation>Spielerfarben</translation>
    </message>
    <message>
        <source>Skin</source>
        <comment>the colour of the player&apos;s skin</comment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Pick the skin colour</source>
        <translation>Hautfarbe wählen</translation>
    </message>
    <message>
        <source>Main</source>
        <comment>the player&apos;s main colour: the shirt</comment>
        <translation>Hemd</translation>
    </message>
    <message>
        <source>Pick the main colour</source>
        <translation>Hauptfarbe (Hemd) wählen</translation>
    </message>
    <message>
        <source>Pants</source>
        <comment>the colour of the player&apos;s trousers</comment>
        <translation>Hose</translation>
    </message>
    <message>
        <source>Pick the pants colour</source>
        <translation>Farbe der Hose wählen</translation>
    </message>
    <message>
        <source>Hair</source>
        <comment>the colour of the player&apos;s hair</comment>
        <translation>Haare</translation>
    </message>
    <message>
        <source>Pick the hair colour</source>
        <translation>Haarfarbe wählen</translation>
    </message>
    <message>
        <source>Skin &amp;visibility</source>
        <translation>Si&amp;chtbarkeit der Haut</translation>
    </message>
    <message>
        <source>Skin visibility</source>
        <translation>Sichtbarkeit der Haut</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Unsichtbar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>write the colours into the file</comment>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>write the colours into the file</comment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Übe&amp;r</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The Varnok configuration file could not be found!</source>
        <translation>Die Varnok-Konfigurationsdatei wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>The Varnok configuration file could not be read!</source>
        <translation>Die Varnok-Konfigurationsdatei konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>The Varnok configuration file is saved as UTF-16 text. Save it as ANSI text to edit it here.</source>
        <translation>Die Varnok-Konfigurationsdatei ist als UTF-16-Text gespeichert. Speichern Sie sie als ANSI-Text, um sie hier zu bearbeiten.</translation>
    </message>
    <message>
        <source>The Varnok configuration file is not a text file!</source>
        <translation>Die Varnok-Konfigurationsdatei ist keine Textdatei!</translation>
    </message>
    <message>
        <source>The Varnok configuration file is too large to be a configuration file!</source>
        <translation>Die Varnok-Konfigurationsdatei ist zu groß für eine Konfigurationsdatei!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not write to the Varnok configuration file!</source>
        <translation>In die Varnok-Konfigurationsdatei konnte nicht geschrieben werden!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Varnok configuration has been saved!
</source>
        <translation>Die Varnok-Konfiguration wurde gespeichert!
</translation>
    </message>
</context>
<context>
    <name>hueb::HuebServices</name>
    <message>
        <source>Locate the Varnok configuration file</source>
        <translation>Die Varnok-Konfigurationsdatei suchen</translation>
    </message>
    <message>
        <source>Configuration files (*.ini)</source>
        <translation>Konfigurationsdateien (*.ini)</translation>
    </message>
</context>
</TS>
