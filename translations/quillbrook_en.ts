<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Quillbrook</name>
    <message>
        <source>Pasta de arquivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relevância</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de modificação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesa de trabalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasta pessoal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Última pasta aberta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ícones extra grandes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ícones grandes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ícones médios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
