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
</TS>
