<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pt_BR">
<context>
    <name>Quillbrook</name>
    <message>
        <source>Lixeira</source>
        <translation>Papierkorb</translation>
    </message>
</context>
</TS>
