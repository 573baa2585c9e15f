<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pt_BR">
<context>
    <name>Quillbrook</name>
    <message>
        <source>Pasta de arquivos</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Relevância</source>
        <translation>Relevanz</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Data de modificação</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Mesa de trabalho</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>Pasta pessoal</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Última pasta aberta</source>
        <translation>Zuletzt geöffneter Ordner</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Ícones extra grandes</source>
        <translation>Extragroße Symbole</translation>
    </message>
    <message>
        <source>Ícones grandes</source>
        <translation>Große Symbole</translation>
    </message>
    <message>
        <source>Ícones médios</source>
        <translation>Mittelgroße Symbole</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Null KB</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Você não tem permissão para ver o conteúdo da pasta “%1”.</source>
        <translation>Sie haben keine Berechtigung, den Inhalt des Ordners „%1“ anzuzeigen.</translation>
    </message>
    <message>
        <source>A pasta “%1” não existe mais.</source>
        <translation>Der Ordner „%1“ existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a pasta “%1”: %2</source>
        <translation>Der Ordner „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo ZIP.</source>
        <translation>Das ZIP-Archiv konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Não foi possível extrair “%1”.</source>
        <translation>„%1“ konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <source>O Quillbrook não encontrou “%1”. Verifique o caminho e tente novamente.</source>
        <translation>Quillbrook kann „%1“ nicht finden. Prüfen Sie den Pfad und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Lixeira</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Uso do disco</source>
        <translation>Festplattenbelegung</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Resultados da pesquisa em %1</source>
        <translation>Suchergebnisse in %1</translation>
    </message>
    <message>
        <source>já existe um item chamado “%1”</source>
        <translation>ein Objekt namens „%1“ existiert bereits</translation>
    </message>
    <message>
        <source>Não foi possível criar “%1”: %2</source>
        <translation>„%1“ konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Não foi possível renomear “%1”: %2</source>
        <translation>„%1“ konnte nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Mover para cá</source>
        <translation>Hierher verschieben</translation>
    </message>
    <message>
        <source>Para onde tirar “%1” da Lixeira?</source>
        <translation>Wohin soll „%1“ aus dem Papierkorb wiederhergestellt werden?</translation>
    </message>
    <message>
        <source>Para onde tirar %1 itens da Lixeira?</source>
        <translation>Wohin sollen %1 Objekte aus dem Papierkorb wiederhergestellt werden?</translation>
    </message>
    <message>
        <source>Escolha o app para abrir “%1”</source>
        <translation>App zum Öffnen von „%1“ wählen</translation>
    </message>
    <message>
        <source>Permitido</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Negado</source>
        <translation>Verweigert</translation>
    </message>
    <message>
        <source>Ainda não pedido</source>
        <translation>Noch nicht angefragt</translation>
    </message>
    <message>
        <source>Verificando…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Área de Trabalho</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Músicas</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Vídeos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Compactar</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Extrair</source>
        <translation>Entpacken</translation>
    </message>
    <message>
        <source>Só o nome</source>
        <translation>Nur Name</translation>
    </message>
    <message>
        <source>Só a extensão</source>
        <translation>Nur Erweiterung</translation>
    </message>
    <message>
        <source>Nome e extensão</source>
        <translation>Name und Erweiterung</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>minúsculas</source>
        <translation>kleinbuchstaben</translation>
    </message>
    <message>
        <source>MAIÚSCULAS</source>
        <translation>GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <source>Primeira Letra Maiúscula</source>
        <translation>Jedes Wort Groß</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>O destino “%1” já tem um item chamado:</source>
        <translation>Am Ziel „%1“ gibt es bereits ein Objekt namens:</translation>
    </message>
    <message>
        <source>O destino “%1” já tem %2 itens com estes nomes:</source>
        <translation>Am Ziel „%1“ gibt es bereits %2 Objekte mit diesen Namen:</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>restam %1</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source> - Cópia</source>
        <translation> - Kopie</translation>
    </message>
    <message>
        <source> - Cópia (%1)</source>
        <translation> - Kopie (%1)</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message>
        <source>Não foi possível apagar “%1”: %2</source>
        <translation>„%1“ konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Não foi possível esvaziar a Lixeira: %1</source>
        <translation>Der Papierkorb konnte nicht geleert werden: %1</translation>
    </message>
    <message>
        <source>Operação cancelada.</source>
        <translation>Vorgang abgebrochen.</translation>
    </message>
    <message>
        <source>“%1” é um socket ou um dispositivo, que não pode ser copiado</source>
        <translation>„%1“ ist ein Socket oder ein Gerät und kann nicht kopiert werden</translation>
    </message>
    <message>
        <source>a pasta “%1” aparece dentro de si mesma</source>
        <translation>der Ordner „%1“ liegt in sich selbst</translation>
    </message>
    <message>
        <source>Não foi possível copiar “%1”: %2</source>
        <translation>„%1“ konnte nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1”: %2</source>
        <translation>„%1“ konnte nicht verschoben werden: %2</translation>
    </message>
    <message>
        <source>“%1” foi copiado, mas o original não pôde ser apagado: %2</source>
        <translation>„%1“ wurde kopiert, aber das Original konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Não é possível mover “%1” para dentro de si mesmo.</source>
        <translation>„%1“ kann nicht in sich selbst verschoben werden.</translation>
    </message>
    <message>
        <source>Não é possível copiar “%1” para dentro de si mesmo.</source>
        <translation>„%1“ kann nicht in sich selbst kopiert werden.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1” por ele mesmo.</source>
        <translation>„%1“ kann nicht durch sich selbst ersetzt werden.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1”, porque ele contém o item que o substituiria.</source>
        <translation>„%1“ kann nicht ersetzt werden, da es das Objekt enthält, das es ersetzen würde.</translation>
    </message>
    <message>
        <source>O item substituído “%1” ficou na Lixeira: %2</source>
        <translation>Das ersetzte Objekt „%1“ liegt im Papierkorb: %2</translation>
    </message>
    <message>
        <source>Não foi possível tirar “%1” da Lixeira: %2</source>
        <translation>„%1“ konnte nicht aus dem Papierkorb wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>Não foi possível pôr “%1” de volta: já existe um item com esse nome em “%2”.</source>
        <translation>„%1“ konnte nicht zurückgelegt werden: In „%2“ gibt es bereits ein Objekt mit diesem Namen.</translation>
    </message>
    <message>
        <source>Movendo “%1” para %2</source>
        <translation>„%1“ wird nach %2 verschoben</translation>
    </message>
    <message>
        <source>Copiando “%1” para %2</source>
        <translation>„%1“ wird nach %2 kopiert</translation>
    </message>
    <message>
        <source>Movendo “%1” para a Lixeira</source>
        <translation>„%1“ wird in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Movendo %1 itens para a Lixeira</source>
        <translation>%1 Objekte werden in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>%1 de %2 itens</source>
        <translation>%1 von %2 Objekten</translation>
    </message>
    <message>
        <source>Movendo %1 itens para %2</source>
        <translation>%1 Objekte werden nach %2 verschoben</translation>
    </message>
    <message>
        <source>Copiando %1 itens para %2</source>
        <translation>%1 Objekte werden nach %2 kopiert</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Não foi possível desfazer %1 completamente.</source>
        <translation>%1 konnte nicht vollständig rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Nenhum navegador está instalado para abrir “%1”.</source>
        <translation>Es ist kein Webbrowser installiert, der „%1“ öffnen kann.</translation>
    </message>
    <message>
        <source>Nenhum aplicativo sabe abrir “%1”.</source>
        <translation>Keine Anwendung kann „%1“ öffnen.</translation>
    </message>
    <message>
        <source>Não foi possível abrir “%1”: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>O aplicativo “%1” não foi encontrado.</source>
        <translation>Die Anwendung „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode ficar vazio.</source>
        <translation>Der Dateiname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere /</source>
        <translation>Der Dateiname darf das Zeichen / nicht enthalten</translation>
    </message>
    <message>
        <source>“%1” não pode ser usado como nome de arquivo.</source>
        <translation>„%1“ kann nicht als Dateiname verwendet werden.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere nulo.</source>
        <translation>Der Dateiname darf kein Nullzeichen enthalten.</translation>
    </message>
    <message>
        <source>O nome do arquivo é longo demais.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Não foi possível abrir o terminal.</source>
        <translation>Das Terminal konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Nenhum emulador de terminal foi encontrado.</source>
        <translation>Es wurde kein Terminal-Emulator gefunden.</translation>
    </message>
    <message>
        <source>Não foi possível preparar o terminal: %1</source>
        <translation>Das Terminal konnte nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>a pasta %1 não pertence ao usuário</source>
        <translation>der Ordner %1 gehört nicht dem Benutzer</translation>
    </message>
    <message>
        <source>não há pasta de execução do usuário</source>
        <translation>es gibt keinen Laufzeitordner des Benutzers</translation>
    </message>
    <message>
        <source>“%1” já está na Lixeira.</source>
        <translation>„%1“ ist bereits im Papierkorb.</translation>
    </message>
    <message>
        <source>“%1” faz parte da Lixeira e não pode ir para ela.</source>
        <translation>„%1“ gehört zum Papierkorb und kann nicht hineinverschoben werden.</translation>
    </message>
    <message>
        <source>O volume de “%1” não tem uma Lixeira que o Quillbrook possa usar.</source>
        <translation>Der Datenträger von „%1“ hat keinen Papierkorb, den Quillbrook verwenden kann.</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1” para a Lixeira: %2</source>
        <translation>„%1“ konnte nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
    <message>
        <source>; ficou como “%1”</source>
        <translation>; heißt jetzt „%1“</translation>
    </message>
    <message>
        <source>Fotos e imagens</source>
        <translation>Fotos und Bilder</translation>
    </message>
    <message>
        <source>Músicas e áudio</source>
        <translation>Musik und Audio</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Compactados e instaladores</source>
        <translation>Archive und Installationsprogramme</translation>
    </message>
    <message>
        <source>Desenvolvimento</source>
        <translation>Entwicklung</translation>
    </message>
    <message>
        <source>Caches e temporários</source>
        <translation>Caches und temporäre Dateien</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Não foi possível analisar “%1”: %2</source>
        <translation>„%1“ konnte nicht analysiert werden: %2</translation>
    </message>
    <message>
        <source>“%1” é um volume e não pode ir para a Lixeira.</source>
        <translation>„%1“ ist ein Datenträger und kann nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>A pasta pessoal não pode ir para a Lixeira.</source>
        <translation>Der persönliche Ordner kann nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>“%1” é a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>„%1“ ist der analysierte Ordner und kann nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Não há programa para compartilhar os arquivos.</source>
        <translation>Es gibt kein Programm, mit dem die Dateien geteilt werden können.</translation>
    </message>
    <message>
        <source>Não foi possível compartilhar: %1</source>
        <translation>Teilen nicht möglich: %1</translation>
    </message>
    <message>
        <source>Permita que o Quillbrook veja a Lixeira</source>
        <translation>Quillbrook den Zugriff auf den Papierkorb erlauben</translation>
    </message>
    <message>
        <source>Clique em Permitir para que o Quillbrook leia a Lixeira. Se a pasta da Lixeira estiver com permissões erradas, abra a pasta que a contém e corrija-as.</source>
        <translation>Klicken Sie auf „Erlauben“, damit Quillbrook den Papierkorb lesen kann. Hat der Papierkorb-Ordner falsche Berechtigungen, öffnen Sie den Ordner, der ihn enthält, und korrigieren Sie sie.</translation>
    </message>
    <message>
        <source>Permitir</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Abrir a pasta da Lixeira…</source>
        <translation>Papierkorb-Ordner öffnen …</translation>
    </message>
    <message>
        <source>Para ver a Lixeira, o Quillbrook precisa de permissão</source>
        <translation>Quillbrook braucht eine Berechtigung für den Papierkorb</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta pasta</source>
        <translation>Dieser Ordner konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>As permissões desta pasta não deixam sua conta ver o que ela contém. Quem é dono dela (ou o administrador do sistema) pode liberar o acesso.</source>
        <translation>Die Berechtigungen dieses Ordners erlauben Ihrem Konto nicht, seinen Inhalt zu sehen. Sein Besitzer (oder der Systemadministrator) kann Ihnen Zugriff geben.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira…</source>
        <translation>Papierkorb leeren …</translation>
    </message>
    <message>
        <source>Pesquisando…</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>A Lixeira está vazia.</source>
        <translation>Der Papierkorb ist leer.</translation>
    </message>
    <message>
        <source>Esta pasta está vazia.</source>
        <translation>Dieser Ordner ist leer.</translation>
    </message>
    <message>
        <source>Nenhum item corresponde à pesquisa.</source>
        <translation>Keine Objekte entsprechen der Suche.</translation>
    </message>
    <message>
        <source>Verifique a ortografia ou tente outros filtros.</source>
        <translation>Prüfen Sie die Schreibweise oder versuchen Sie andere Filter.</translation>
    </message>
    <message>
        <source>Tente ativar “Todas as subpastas” em Opções de pesquisa.</source>
        <translation>Schalten Sie „Alle Unterordner“ in den Suchoptionen ein.</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Nova pasta</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Documento de texto</source>
        <translation>Textdokument</translation>
    </message>
    <message>
        <source>Novo Documento de Texto</source>
        <translation>Neues Textdokument</translation>
    </message>
    <message>
        <source>Copiar caminho</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Abrir no Terminal</source>
        <translation>Im Terminal öffnen</translation>
    </message>
    <message>
        <source>Analisar uso do disco desta pasta</source>
        <translation>Festplattenbelegung dieses Ordners analysieren</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Mostrar na pasta</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Tirar da Lixeira…</source>
        <translation>Wiederherstellen …</translation>
    </message>
    <message>
        <source>Abrir em nova aba</source>
        <translation>In neuem Tab öffnen</translation>
    </message>
    <message>
        <source>Analisar uso do disco</source>
        <translation>Festplattenbelegung analysieren</translation>
    </message>
    <message>
        <source>Abrir local do arquivo</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
    <message>
        <source>Abrir no visualizador</source>
        <translation>Im Betrachter öffnen</translation>
    </message>
    <message>
        <source>Abrir com</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>Visualização Rápida</source>
        <translation>Schnellansicht</translation>
    </message>
    <message>
        <source>Desafixar do Acesso rápido</source>
        <translation>Vom Schnellzugriff lösen</translation>
    </message>
    <message>
        <source>Fixar no Acesso rápido</source>
        <translation>An Schnellzugriff anheften</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Renomear %1 itens…</source>
        <translation>%1 Objekte umbenennen …</translation>
    </message>
    <message>
        <source>Remover dos Favoritos</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Adicionar aos Favoritos</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Compartilhar</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Compactar para arquivo ZIP</source>
        <translation>Als ZIP-Archiv komprimieren</translation>
    </message>
    <message>
        <source>Extrair tudo</source>
        <translation>Alle entpacken</translation>
    </message>
    <message>
        <source>%1 (padrão)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>Outro…</source>
        <translation>Andere …</translation>
    </message>
    <message>
        <source>Escolha o aplicativo para abrir “%1”:</source>
        <translation>Anwendung zum Öffnen von „%1“ wählen:</translation>
    </message>
    <message>
        <source>o app</source>
        <translation>die App</translation>
    </message>
    <message>
        <source>Não foi possível encerrar “%1”.</source>
        <translation>„%1“ konnte nicht beendet werden.</translation>
    </message>
    <message>
        <source>Este processo pertence a outro usuário ou ao sistema, e o Quillbrook não tem permissão para encerrá-lo.</source>
        <translation>Dieser Prozess gehört einem anderen Benutzer oder dem System, und Quillbrook darf ihn nicht beenden.</translation>
    </message>
    <message>
        <source>Não foi possível encerrar o processo %1: %2.</source>
        <translation>Prozess %1 konnte nicht beendet werden: %2.</translation>
    </message>
    <message>
        <source>“%1” contém a pasta pessoal ou a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>„%1“ enthält den persönlichen Ordner oder den analysierten Ordner und kann nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>Não há espaço livre suficiente para extrair “%1”.</source>
        <translation>Nicht genug freier Speicher, um „%1“ zu entpacken.</translation>
    </message>
    <message>
        <source>“%1” não é um arquivo comum. O Quillbrook começou com as configurações padrão.</source>
        <translation>„%1“ ist keine reguläre Datei. Quillbrook wurde mit den Standardeinstellungen gestartet.</translation>
    </message>
    <message>
        <source>Não foi possível ler as configurações. O arquivo antigo foi guardado como “%1”.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden. Die alte Datei wurde als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Crítica</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2 %)</translation>
    </message>
    <message>
        <source>Tamanho atual</source>
        <translation>Aktuelle Größe</translation>
    </message>
    <message>
        <source>Em uso</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Criptografado</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Onde fica</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Pressão de memória</source>
        <translation>Speicherdruck</translation>
    </message>
    <message>
        <source>Lido desde que ligou</source>
        <translation>Gelesen seit dem Start</translation>
    </message>
    <message>
        <source>Gravado desde que ligou</source>
        <translation>Geschrieben seit dem Start</translation>
    </message>
    <message>
        <source>Ligado há</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Disco %1</source>
        <translation>Laufwerk %1</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Ativado</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Link PCIe</source>
        <translation>PCIe-Verbindung</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>SSD (estado sólido)</source>
        <translation>SSD (Solid State)</translation>
    </message>
    <message>
        <source>HD (disco rígido)</source>
        <translation>HDD (Festplatte)</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Externo</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Interno</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Saúde (SMART)</source>
        <translation>Zustand (SMART)</translation>
    </message>
    <message>
        <source>Tamanho físico</source>
        <translation>Physische Größe</translation>
    </message>
    <message>
        <source>Tamanho do bloco</source>
        <translation>Blockgröße</translation>
    </message>
    <message>
        <source>Removível</source>
        <translation>Wechselmedium</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Cartão de memória (SD/MMC)</source>
        <translation>Speicherkarte (SD/MMC)</translation>
    </message>
    <message>
        <source>Virtio (máquina virtual)</source>
        <translation>Virtio (virtuelle Maschine)</translation>
    </message>
    <message>
        <source>Imagem de disco</source>
        <translation>Festplattenabbild</translation>
    </message>
    <message>
        <source>OK — verificado</source>
        <translation>OK – geprüft</translation>
    </message>
    <message>
        <source>⚠️ Falhando — faça backup agora</source>
        <translation>⚠️ Fehlerhaft – jetzt sichern</translation>
    </message>
    <message>
        <source>Não informado por este disco</source>
        <translation>Von diesem Laufwerk nicht gemeldet</translation>
    </message>
    <message>
        <source>EFI (inicialização)</source>
        <translation>EFI (Start)</translation>
    </message>
    <message>
        <source>Windows (NTFS/exFAT/FAT)</source>
        <translation>Windows (NTFS/exFAT/FAT)</translation>
    </message>
    <message>
        <source>Sistema (Linux)</source>
        <translation>System (Linux)</translation>
    </message>
    <message>
        <source>Dados (seus arquivos e apps)</source>
        <translation>Daten (Ihre Dateien und Apps)</translation>
    </message>
    <message>
        <source>Pré-inicialização</source>
        <translation>Vorstart</translation>
    </message>
    <message>
        <source>Memória virtual (swap)</source>
        <translation>Virtueller Speicher (Swap)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Montado em</source>
        <translation>Eingehängt in</translation>
    </message>
    <message>
        <source>Sistema de arquivos</source>
        <translation>Dateisystem</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Usado</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Criptografia</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Ativada</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Somente leitura</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 d %2 h</translation>
    </message>
    <message>
        <source>“%1” será apagado para sempre. Não dá para desfazer.</source>
        <translation>„%1“ wird endgültig gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>%1 itens serão apagados para sempre. Não dá para desfazer.</source>
        <translation>%1 Objekte werden endgültig gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>“%1” vai para a Lixeira.</source>
        <translation>„%1“ wird in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>%1 itens vão para a Lixeira.</source>
        <translation>%1 Objekte werden in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>%1

Os arquivos substituídos vão para a Lixeira.</source>
        <translation>%1

Ersetzte Dateien werden in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Permissões do Quillbrook</source>
        <translation>Quillbrook-Berechtigungen</translation>
    </message>
    <message>
        <source>Sobre o Quillbrook</source>
        <translation>Über Quillbrook</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Este computador</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>Acesso rápido</source>
        <translation>Schnellzugriff</translation>
    </message>
    <message>
        <source>Detalhes do disco…</source>
        <translation>Laufwerksdetails …</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Substituir ou ignorar arquivos</source>
        <translation>Dateien ersetzen oder überspringen</translation>
    </message>
    <message>
        <source>Substituir os arquivos no destino</source>
        <translation>Dateien am Ziel ersetzen</translation>
    </message>
    <message>
        <source>Ignorar estes arquivos</source>
        <translation>Diese Dateien überspringen</translation>
    </message>
    <message>
        <source>Manter ambos (renomear os novos)</source>
        <translation>Beide behalten (neue umbenennen)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Esvaziar a Lixeira?</source>
        <translation>Papierkorb leeren?</translation>
    </message>
    <message>
        <source>Todos os itens da Lixeira serão apagados para sempre. Não dá para desfazer.</source>
        <translation>Alle Objekte im Papierkorb werden endgültig gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Excluir permanentemente?</source>
        <translation>Endgültig löschen?</translation>
    </message>
    <message>
        <source>Excluir permanentemente</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Mover para a Lixeira?</source>
        <translation>In den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Mover para a Lixeira</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Nova aba</source>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>Duplicar aba</source>
        <translation>Tab duplizieren</translation>
    </message>
    <message>
        <source>Fechar aba</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>Fechar outras abas</source>
        <translation>Andere Tabs schließen</translation>
    </message>
    <message>
        <source>Conectar a servidor…</source>
        <translation>Mit Server verbinden …</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Abrir a barra de menus</source>
        <translation>Menüleiste öffnen</translation>
    </message>
    <message>
        <source>Abrir o menu de contexto</source>
        <translation>Kontextmenü öffnen</translation>
    </message>
    <message>
        <source>%1 (sem contar pastas)</source>
        <translation>%1 (ohne Ordner)</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Criado</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Tela cheia</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Não foi possível reproduzir este arquivo.</source>
        <translation>Diese Datei kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Fechar o visualizador (Esc)</source>
        <translation>Betrachter schließen (Esc)</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Diminuir zoom (−)</source>
        <translation>Verkleinern (−)</translation>
    </message>
    <message>
        <source>Ajustar à janela (0)</source>
        <translation>An Fenster anpassen (0)</translation>
    </message>
    <message>
        <source>Aumentar zoom (+)</source>
        <translation>Vergrößern (+)</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar miniaturas</source>
        <translation>Miniaturansichten ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Abrir no app padrão</source>
        <translation>In Standard-App öffnen</translation>
    </message>
    <message>
        <source>Excluir (vai para a Lixeira)</source>
        <translation>Löschen (in den Papierkorb)</translation>
    </message>
    <message>
        <source>Selecione um arquivo para visualizar.</source>
        <translation>Wählen Sie eine Datei für die Vorschau.</translation>
    </message>
    <message>
        <source>%1 itens selecionados</source>
        <translation>%1 Objekte ausgewählt</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta imagem</source>
        <translation>Dieses Bild kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Expressão regular inválida</source>
        <translation>Ungültiger regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Ungültiger Name</translation>
    </message>
    <message>
        <source>Nome repetido</source>
        <translation>Doppelter Name</translation>
    </message>
    <message>
        <source>Já existe na pasta</source>
        <translation>Existiert bereits im Ordner</translation>
    </message>
    <message>
        <source>Renomear %1 itens</source>
        <translation>%1 Objekte umbenennen</translation>
    </message>
    <message>
        <source>Resolva os conflitos em vermelho para continuar.</source>
        <translation>Lösen Sie die rot markierten Konflikte, um fortzufahren.</translation>
    </message>
    <message>
        <source>%1 de %2 itens serão renomeados. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 von %2 Objekten werden umbenannt. Mit Ctrl+Z rückgängig machen.</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>Wird berechnet …</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) …</source>
        <translation>%1 (%2 Bytes) …</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Bytes)</translation>
    </message>
    <message>
        <source>%1 arquivo(s), %2 pasta(s)</source>
        <translation>%1 Datei(en), %2 Ordner</translation>
    </message>
    <message>
        <source>Abre com</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>Contém</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Criado em</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Modificado em</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Acessado em</source>
        <translation>Letzter Zugriff</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Versteckt</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Prévia</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Numerar em sequência</source>
        <translation>Fortlaufend nummerieren</translation>
    </message>
    <message>
        <source>ex.: Férias 2026</source>
        <translation>z. B. Urlaub 2026</translation>
    </message>
    <message>
        <source>Nome base</source>
        <translation>Basisname</translation>
    </message>
    <message>
        <source>Começar em %1</source>
        <translation>Beginnen bei %1</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Expressão regular</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Diferenciar maiúsculas</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Aplicar a</source>
        <translation>Anwenden auf</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Sufixo</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Maiúsculas</source>
        <translation>Schreibweise</translation>
    </message>
    <message>
        <source>Dígitos: %1  (ex.: %2)</source>
        <translation>Stellen: %1  (z. B. %2)</translation>
    </message>
    <message>
        <source>Discos</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Recentes</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Nova seção</source>
        <translation>Neuer Bereich</translation>
    </message>
    <message>
        <source>Mais de um item aparece como “%1”. Abra-o pela lista de arquivos.</source>
        <translation>Mehrere Objekte werden als „%1“ angezeigt. Öffnen Sie es über die Dateiliste.</translation>
    </message>
    <message>
        <source>Resultados da pesquisa</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Pesquisar em %1</source>
        <translation>In %1 suchen</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Crescente</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Itens ocultos</source>
        <translation>Versteckte Objekte</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no Quillbrook</source>
        <translation>Fotos und Videos in Quillbrook öffnen</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Limpar seleção</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Abrir o Monitor</source>
        <translation>Monitor öffnen</translation>
    </message>
    <message>
        <source>Todas as subpastas</source>
        <translation>Alle Unterordner</translation>
    </message>
    <message>
        <source>Conteúdo dos arquivos</source>
        <translation>Dateiinhalte</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Ontem</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Esta semana</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Semana passada</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Este mês</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Mês passado</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>Este ano</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Ano passado</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Arquivo compactado</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Código-fonte</source>
        <translation>Quellcode</translation>
    </message>
    <message>
        <source>Vazio (0 KB)</source>
        <translation>Leer (0 KB)</translation>
    </message>
    <message>
        <source>Minúsculo (0 – 16 KB)</source>
        <translation>Winzig (0 – 16 KB)</translation>
    </message>
    <message>
        <source>Pequeno (16 KB – 1 MB)</source>
        <translation>Klein (16 KB – 1 MB)</translation>
    </message>
    <message>
        <source>Médio (1 – 128 MB)</source>
        <translation>Mittel (1 – 128 MB)</translation>
    </message>
    <message>
        <source>Grande (128 MB – 1 GB)</source>
        <translation>Groß (128 MB – 1 GB)</translation>
    </message>
    <message>
        <source>Enorme (1 – 4 GB)</source>
        <translation>Riesig (1 – 4 GB)</translation>
    </message>
    <message>
        <source>Gigantesco (&gt; 4 GB)</source>
        <translation>Gigantisch (&gt; 4 GB)</translation>
    </message>
    <message>
        <source>Como pesquisar</source>
        <translation>So suchen Sie</translation>
    </message>
    <message>
        <source>Velna — nome contém, sem diferenciar maiúsculas</source>
        <translation>Velna — Name enthält, ohne Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>&quot;Velna&quot; — exatamente assim</source>
        <translation>&quot;Velna&quot; — genau so</translation>
    </message>
    <message>
        <source>.pfx  ou  *.pfx — por extensão</source>
        <translation>.pfx  oder  *.pfx — nach Erweiterung</translation>
    </message>
    <message>
        <source>rel*2026  foto?.jpg — curingas</source>
        <translation>rep*2026  photo?.jpg — Platzhalter</translation>
    </message>
    <message>
        <source>contrato OR proposta — um ou outro</source>
        <translation>vertrag OR angebot — eines von beiden</translation>
    </message>
    <message>
        <source>contrato -rascunho — excluir palavra</source>
        <translation>vertrag -entwurf — Wort ausschließen</translation>
    </message>
    <message>
        <source>nome:  conteúdo:  ext:  tipo:  data:  tamanho:</source>
        <translation>name:  content:  ext:  type:  date:  size:</translation>
    </message>
    <message>
        <source>Parar pesquisa</source>
        <translation>Suche anhalten</translation>
    </message>
    <message>
        <source>Fechar pesquisa</source>
        <translation>Suche schließen</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 Objekt</translation>
    </message>
    <message>
        <source>%1 itens</source>
        <translation>%1 Objekte</translation>
    </message>
    <message>
        <source>%1 (limite atingido)</source>
        <translation>%1 (Limit erreicht)</translation>
    </message>
    <message>
        <source>Pesquisando em %1 e subpastas…</source>
        <translation>Suche in %1 und Unterordnern …</translation>
    </message>
    <message>
        <source>%1 item selecionado</source>
        <translation>%1 Objekt ausgewählt</translation>
    </message>
    <message>
        <source>Pesquisa nesta pasta e em todas as subpastas, pelo nome e pelo conteúdo. Filtros: tipo:pdf  ext:docx  data:hoje  tamanho:&gt;10MB  -excluir</source>
        <translation>Durchsucht diesen Ordner und alle Unterordner nach Name und Inhalt. Filter: type:pdf  ext:docx  date:today  size:&gt;10MB  -ausschließen</translation>
    </message>
    <message>
        <source>Limpar pesquisa (Esc)</source>
        <translation>Suche löschen (Esc)</translation>
    </message>
    <message>
        <source>Classificar</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Ver mais</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Opções de pesquisa</source>
        <translation>Suchoptionen</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar o painel de detalhes e visualização</source>
        <translation>Detail- und Vorschaubereich ein- oder ausblenden</translation>
    </message>
    <message>
        <source>O servidor foi conectado, mas não tem uma pasta local para abrir.</source>
        <translation>Der Server wurde verbunden, hat aber keinen lokalen Ordner zum Öffnen.</translation>
    </message>
    <message>
        <source>Endereço inválido. Use, por exemplo, %1</source>
        <translation>Ungültige Adresse. Verwenden Sie zum Beispiel %1</translation>
    </message>
    <message>
        <source>Conectar a servidor</source>
        <translation>Mit Server verbinden</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Exemplos: %1</source>
        <translation>Beispiele: %1</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Senha do servidor</source>
        <translation>Server-Passwort</translation>
    </message>
    <message>
        <source>Conectar como convidado</source>
        <translation>Als Gast verbinden</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Domínio</source>
        <translation>Domäne</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Esquecer a senha imediatamente</source>
        <translation>Passwort sofort vergessen</translation>
    </message>
    <message>
        <source>Lembrar a senha até encerrar a sessão</source>
        <translation>Passwort bis zur Abmeldung merken</translation>
    </message>
    <message>
        <source>Lembrar a senha para sempre</source>
        <translation>Passwort dauerhaft merken</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações em “%1”.</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Subir um nível</source>
        <translation>Eine Ebene höher</translation>
    </message>
    <message>
        <source>Editar caminho</source>
        <translation>Pfad bearbeiten</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — com vários itens selecionados, renomeia todos de uma vez</source>
        <translation>%1 — bei mehreren ausgewählten Objekten werden alle auf einmal umbenannt</translation>
    </message>
    <message>
        <source>há um ponto de montagem em “%1”</source>
        <translation>in „%1“ gibt es einen Einhängepunkt</translation>
    </message>
    <message>
        <source>%1, novo nome: %2</source>
        <translation>%1, neuer Name: %2</translation>
    </message>
    <message>
        <source>smb://servidor/pasta</source>
        <translation>smb://server/ordner</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Miniaturansichten</translation>
    </message>
    <message>
        <source>smb://192.168.1.20/compartilhado (Windows/NAS) · afp://servidor.local · nfs://servidor/exportacao · https://webdav.example.com/arquivos</source>
        <translation>smb://192.168.1.20/freigabe (Windows/NAS) · afp://server.local · nfs://server/export · https://webdav.example.com/dateien</translation>
    </message>
    <message>
        <source>Barra lateral</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>Abas</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Item anterior</source>
        <translation>Vorheriges Objekt</translation>
    </message>
    <message>
        <source>Próximo item</source>
        <translation>Nächstes Objekt</translation>
    </message>
    <message>
        <source>Carregando imagem</source>
        <translation>Bild wird geladen</translation>
    </message>
    <message>
        <source>Solte para adicionar à Mesa de trabalho</source>
        <translation>Ablegen, um es zum Arbeitsplatz hinzuzufügen</translation>
    </message>
    <message>
        <source>Pastas → Acesso rápido · Apps → Apps · Arquivos → Favoritos</source>
        <translation>Ordner → Schnellzugriff · Apps → Apps · Dateien → Favoriten</translation>
    </message>
    <message>
        <source>Boa noite</source>
        <translation>Guten Abend</translation>
    </message>
    <message>
        <source>Bom dia</source>
        <translation>Guten Morgen</translation>
    </message>
    <message>
        <source>Boa tarde</source>
        <translation>Guten Tag</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolagem</source>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Ver todas as seções numa rolagem ou uma seção por aba</source>
        <translation>Alle Bereiche in einer Ansicht oder ein Bereich pro Tab</translation>
    </message>
    <message>
        <source>Crie uma seção sua e arraste arquivos, pastas e apps para ela</source>
        <translation>Erstellen Sie einen eigenen Bereich und ziehen Sie Dateien, Ordner und Apps hinein</translation>
    </message>
    <message>
        <source>Clique duplo para renomear · arraste para reordenar · solte itens aqui</source>
        <translation>Doppelklick zum Umbenennen · Ziehen zum Umsortieren · Objekte hier ablegen</translation>
    </message>
    <message>
        <source>Todas as seções</source>
        <translation>Alle Bereiche</translation>
    </message>
    <message>
        <source>Renomear seção</source>
        <translation>Bereich umbenennen</translation>
    </message>
    <message>
        <source>Nova seção depois desta</source>
        <translation>Neuer Bereich danach</translation>
    </message>
    <message>
        <source>Excluir seção</source>
        <translation>Bereich löschen</translation>
    </message>
    <message>
        <source>Seções</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Tudo</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Nome da seção</source>
        <translation>Name des Bereichs</translation>
    </message>
    <message>
        <source>Arraste para mudar a ordem das seções</source>
        <translation>Ziehen, um die Reihenfolge der Bereiche zu ändern</translation>
    </message>
    <message>
        <source>Clique duplo para renomear</source>
        <translation>Doppelklick zum Umbenennen</translation>
    </message>
    <message>
        <source>Voltar ao nome original (%1)</source>
        <translation>Ursprünglicher Name (%1)</translation>
    </message>
    <message>
        <source>Nova seção abaixo</source>
        <translation>Neuer Bereich darunter</translation>
    </message>
    <message>
        <source>Excluir seção…</source>
        <translation>Bereich löschen …</translation>
    </message>
    <message>
        <source>Excluir a seção “%1”?</source>
        <translation>Bereich „%1“ löschen?</translation>
    </message>
    <message>
        <source>Analisar…</source>
        <translation>Analysieren …</translation>
    </message>
    <message>
        <source>Analisar novamente</source>
        <translation>Erneut analysieren</translation>
    </message>
    <message>
        <source>Analisado %1</source>
        <translation>Analysiert %1</translation>
    </message>
    <message>
        <source>Analisar este disco</source>
        <translation>Dieses Laufwerk analysieren</translation>
    </message>
    <message>
        <source>Pasta atual (%1)</source>
        <translation>Aktueller Ordner (%1)</translation>
    </message>
    <message>
        <source>Disco inteiro: %1</source>
        <translation>Ganzes Laufwerk: %1</translation>
    </message>
    <message>
        <source>Escolher pasta…</source>
        <translation>Ordner wählen …</translation>
    </message>
    <message>
        <source>Escolher pasta</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Analisar</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Mover %1 itens para a Lixeira</source>
        <translation>%1 Objekte in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 (%2) vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 (%2) werden in den Papierkorb verschoben. Der Speicher wird erst wirklich frei, wenn der Papierkorb geleert wird. Mit Ctrl+Z rückgängig machen.</translation>
    </message>
    <message>
        <source>%1 vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 werden in den Papierkorb verschoben. Der Speicher wird erst wirklich frei, wenn der Papierkorb geleert wird. Mit Ctrl+Z rückgängig machen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>o disco inteiro</source>
        <translation>das ganze Laufwerk</translation>
    </message>
    <message>
        <source>agora</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>há %1 minuto</source>
        <translation>vor %1 Minute</translation>
    </message>
    <message>
        <source>há %1 minutos</source>
        <translation>vor %1 Minuten</translation>
    </message>
    <message>
        <source>há %1 hora</source>
        <translation>vor %1 Stunde</translation>
    </message>
    <message>
        <source>há %1 horas</source>
        <translation>vor %1 Stunden</translation>
    </message>
    <message>
        <source>ontem</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>há %1 dia</source>
        <translation>vor %1 Tag</translation>
    </message>
    <message>
        <source>há %1 dias</source>
        <translation>vor %1 Tagen</translation>
    </message>
    <message>
        <source>há %1 semana</source>
        <translation>vor %1 Woche</translation>
    </message>
    <message>
        <source>há %1 semanas</source>
        <translation>vor %1 Wochen</translation>
    </message>
    <message>
        <source>há %1 mês</source>
        <translation>vor %1 Monat</translation>
    </message>
    <message>
        <source>há %1 meses</source>
        <translation>vor %1 Monaten</translation>
    </message>
    <message>
        <source>há %1 ano</source>
        <translation>vor %1 Jahr</translation>
    </message>
    <message>
        <source>há %1 anos</source>
        <translation>vor %1 Jahren</translation>
    </message>
    <message>
        <source>Outros itens menores (%1 arquivos)</source>
        <translation>Andere kleinere Objekte (%1 Dateien)</translation>
    </message>
    <message>
        <source>%1 arq.</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>Por tipo</source>
        <translation>Nach Typ</translation>
    </message>
    <message>
        <source>Gráfico por tipo</source>
        <translation>Diagramm nach Typ</translation>
    </message>
    <message>
        <source>no total</source>
        <translation>insgesamt</translation>
    </message>
    <message>
        <source>Descubra o que ocupa espaço</source>
        <translation>Finden Sie heraus, was Platz belegt</translation>
    </message>
    <message>
        <source>Escolha um disco acima ou uma pasta em “Analisar…”.</source>
        <translation>Wählen Sie oben ein Laufwerk oder unter „Analysieren …“ einen Ordner.</translation>
    </message>
    <message>
        <source>Analisar a pasta pessoal</source>
        <translation>Persönlichen Ordner analysieren</translation>
    </message>
    <message>
        <source>Análise em %1 s. Tamanhos = espaço ocupado no disco.</source>
        <translation>Analysiert in %1 s. Größen = belegter Platz auf dem Laufwerk.</translation>
    </message>
    <message>
        <source>Itens da pasta</source>
        <translation>Ordnerinhalt</translation>
    </message>
    <message>
        <source>%1 — %2 arquivos</source>
        <translation>%1 — %2 Dateien</translation>
    </message>
    <message>
        <source>Mostrar a pasta em nova aba</source>
        <translation>Ordner in neuem Tab anzeigen</translation>
    </message>
    <message>
        <source>Mover para a Lixeira…</source>
        <translation>In den Papierkorb verschieben …</translation>
    </message>
    <message>
        <source>Maiores arquivos</source>
        <translation>Größte Dateien</translation>
    </message>
    <message>
        <source>Mostrar menos</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <source>Mostrar mais</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message>
        <source>%1 arquivos — %2</source>
        <translation>%1 Dateien — %2</translation>
    </message>
    <message>
        <source>Analisando %1…</source>
        <translation>%1 wird analysiert …</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Atualizando a análise… %1</source>
        <translation>Analyse wird aktualisiert … %1</translation>
    </message>
    <message>
        <source>Mover para a Lixeira (Ctrl+Delete)</source>
        <translation>In den Papierkorb verschieben (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Limpar seleção (Esc)</source>
        <translation>Auswahl aufheben (Esc)</translation>
    </message>
    <message>
        <source>%1 pasta(s) do sistema ou de outros usuários não puderam ser lidas por falta de permissão e não entram nos totais.</source>
        <translation>%1 Ordner des Systems oder anderer Benutzer konnten mangels Berechtigung nicht gelesen werden und fehlen in den Summen.</translation>
    </message>
    <message>
        <source>Ver quais pastas</source>
        <translation>Ordner anzeigen</translation>
    </message>
    <message>
        <source>Clique para analisar o disco inteiro</source>
        <translation>Klicken, um das ganze Laufwerk zu analysieren</translation>
    </message>
    <message>
        <source>Detalhes do disco: marca, modelo, saúde, partições e swap</source>
        <translation>Laufwerksdetails: Hersteller, Modell, Zustand, Partitionen und Swap</translation>
    </message>
    <message>
        <source>%1 livres de %2</source>
        <translation>%1 von %2 frei</translation>
    </message>
    <message>
        <source>Arraste arquivos para cá para tê-los sempre à mão.</source>
        <translation>Ziehen Sie Dateien hierher, um sie immer griffbereit zu haben.</translation>
    </message>
    <message>
        <source>Os arquivos que você abrir aparecerão aqui.</source>
        <translation>Dateien, die Sie öffnen, erscheinen hier.</translation>
    </message>
    <message>
        <source>Livre no contêiner: %1</source>
        <translation>Frei im Container: %1</translation>
    </message>
    <message>
        <source>Arquivos de swap (%1, %2)</source>
        <translation>Swap-Dateien (%1, %2)</translation>
    </message>
    <message>
        <source>Disco físico</source>
        <translation>Physisches Laufwerk</translation>
    </message>
    <message>
        <source>Partições — %1</source>
        <translation>Partitionen — %1</translation>
    </message>
    <message>
        <source>Swap (memória virtual)</source>
        <translation>Swap (virtueller Speicher)</translation>
    </message>
    <message>
        <source>Atividade</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Detalhes do disco</source>
        <translation>Laufwerksdetails</translation>
    </message>
    <message>
        <source>Lendo informações do disco…</source>
        <translation>Laufwerksinformationen werden gelesen …</translation>
    </message>
    <message>
        <source>&amp;Refazer</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Nova janela</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>Nova &amp;aba</source>
        <translation>Neuer &amp;Tab</translation>
    </message>
    <message>
        <source>&amp;Fechar aba</source>
        <translation>Tab &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Próxima aba</source>
        <translation>Nä&amp;chster Tab</translation>
    </message>
    <message>
        <source>Aba an&amp;terior</source>
        <translation>&amp;Vorheriger Tab</translation>
    </message>
    <message>
        <source>&amp;Conectar a servidor…</source>
        <translation>&amp;Mit Server verbinden …</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Configurações…</source>
        <translation>&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>&amp;Permissões do Quillbrook…</source>
        <translation>Quillbrook-&amp;Berechtigungen …</translation>
    </message>
    <message>
        <source>&amp;Site do Quillbrook</source>
        <translation>Quillbrook-&amp;Website</translation>
    </message>
    <message>
        <source>&amp;Verificar atualizações…</source>
        <translation>Nach &amp;Updates suchen …</translation>
    </message>
    <message>
        <source>S&amp;obre o Quillbrook</source>
        <translation>&amp;Über Quillbrook</translation>
    </message>
    <message>
        <source>Só a seção sai da Mesa de trabalho. Os arquivos, pastas e apps continuam onde estão.</source>
        <translation>Nur der Bereich verschwindet vom Arbeitsplatz. Dateien, Ordner und Apps bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção.</source>
        <translation>Ziehen Sie Dateien, Ordner oder Apps hierher — von überall oder aus einem anderen Bereich.</translation>
    </message>
    <message>
        <source>Detalhes do disco — %1</source>
        <translation>Laufwerksdetails — %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Uso total</source>
        <translation>Gesamtauslastung</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Ocioso</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>Prozesse</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Processos e threads aparecem depois de abrir a aba Processos uma vez.</source>
        <translation>Prozesse und Threads erscheinen, nachdem der Tab „Prozesse“ einmal geöffnet wurde.</translation>
    </message>
    <message>
        <source>%1 núcleos — uso nos últimos 90 segundos</source>
        <translation>%1 Kerne — Auslastung der letzten 90 Sekunden</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>Zusammensetzung</translation>
    </message>
    <message>
        <source>Conectada</source>
        <translation>Fest belegt</translation>
    </message>
    <message>
        <source>Comprimida</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>Arquivos em cache</source>
        <translation>Zwischengespeicherte Dateien</translation>
    </message>
    <message>
        <source>Swap usado</source>
        <translation>Belegter Swap</translation>
    </message>
    <message>
        <source>A memória está apertada: o sistema está comprimindo e usando o disco (swap). Feche apps que não está usando — veja quem mais consome na aba Processos, ordenando por Memória.</source>
        <translation>Der Arbeitsspeicher ist knapp: Das System komprimiert und lagert auf das Laufwerk aus (Swap). Beenden Sie Apps, die Sie nicht benutzen — im Tab „Prozesse“ nach Arbeitsspeicher sortiert sehen Sie, welche am meisten verbrauchen.</translation>
    </message>
    <message>
        <source>%1 em uso de %2</source>
        <translation>%1 von %2 belegt</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Leitura e gravação de todos os discos</source>
        <translation>Lese- und Schreibvorgänge aller Laufwerke</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Gravação</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <source>Ver o que ocupa espaço</source>
        <translation>Sehen, was Platz belegt</translation>
    </message>
    <message>
        <source>Rede</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Todas as conexões (Wi-Fi, cabo, VPN)</source>
        <translation>Alle Verbindungen (WLAN, Kabel, VPN)</translation>
    </message>
    <message>
        <source>Recebido</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Recebendo ↓</source>
        <translation>Empfang ↓</translation>
    </message>
    <message>
        <source>Enviando ↑</source>
        <translation>Senden ↑</translation>
    </message>
    <message>
        <source>Conectada (sistema)</source>
        <translation>Fest belegt (System)</translation>
    </message>
    <message>
        <source>Desempenho</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Ligado há %1</source>
        <translation>Betriebszeit: %1</translation>
    </message>
    <message>
        <source>%1 núcleos</source>
        <translation>%1 Kerne</translation>
    </message>
    <message>
        <source>L %1 · G %2</source>
        <translation>L %1 · S %2</translation>
    </message>
    <message>
        <source>↓ %1 · ↑ %2</source>
        <translation>↓ %1 · ↑ %2</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>% CPU</source>
        <translation>% CPU</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>Meus processos</source>
        <translation>Meine Prozesse</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>“%1” não é um aplicativo confiável e não abre arquivos.</source>
        <translation>„%1“ ist keine vertrauenswürdige Anwendung und öffnet keine Dateien.</translation>
    </message>
    <message>
        <source>em %1 minuto</source>
        <translation>in %1 Minute</translation>
    </message>
    <message>
        <source>em %1 minutos</source>
        <translation>in %1 Minuten</translation>
    </message>
    <message>
        <source>em %1 hora</source>
        <translation>in %1 Stunde</translation>
    </message>
    <message>
        <source>em %1 horas</source>
        <translation>in %1 Stunden</translation>
    </message>
    <message>
        <source>em %1 dia</source>
        <translation>in %1 Tag</translation>
    </message>
    <message>
        <source>em %1 dias</source>
        <translation>in %1 Tagen</translation>
    </message>
    <message>
        <source>em %1 semana</source>
        <translation>in %1 Woche</translation>
    </message>
    <message>
        <source>em %1 semanas</source>
        <translation>in %1 Wochen</translation>
    </message>
    <message>
        <source>em %1 mês</source>
        <translation>in %1 Monat</translation>
    </message>
    <message>
        <source>em %1 meses</source>
        <translation>in %1 Monaten</translation>
    </message>
    <message>
        <source>em %1 ano</source>
        <translation>in %1 Jahr</translation>
    </message>
    <message>
        <source>em %1 anos</source>
        <translation>in %1 Jahren</translation>
    </message>
    <message>
        <source>amanhã</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>próxima semana</source>
        <translation>nächste Woche</translation>
    </message>
    <message>
        <source>semana passada</source>
        <translation>letzte Woche</translation>
    </message>
    <message>
        <source>próximo mês</source>
        <translation>nächsten Monat</translation>
    </message>
    <message>
        <source>mês passado</source>
        <translation>letzten Monat</translation>
    </message>
    <message>
        <source>próximo ano</source>
        <translation>nächstes Jahr</translation>
    </message>
    <message>
        <source>ano passado</source>
        <translation>letztes Jahr</translation>
    </message>
    <message>
        <source>Remover dos Recentes</source>
        <translation>Aus „Zuletzt verwendet“ entfernen</translation>
    </message>
    <message>
        <source>Abrir local</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Forçar</source>
        <translation>Sofort beenden</translation>
    </message>
    <message>
        <source>Lendo processos…</source>
        <translation>Prozesse werden gelesen …</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU:</translation>
    </message>
    <message>
        <source>Memória:</source>
        <translation>Arbeitsspeicher:</translation>
    </message>
    <message>
        <source>Caminhos de processos de outros usuários só aparecem com privilégios de administrador.</source>
        <translation>Pfade von Prozessen anderer Benutzer sind nur mit Administratorrechten sichtbar.</translation>
    </message>
    <message>
        <source>Processos: %1</source>
        <translation>Prozesse: %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>Threads: %1</translation>
    </message>
    <message>
        <source>Forçar encerramento</source>
        <translation>Sofort beenden</translation>
    </message>
    <message>
        <source>Abrir local em nova aba</source>
        <translation>Speicherort in neuem Tab öffnen</translation>
    </message>
    <message>
        <source>Forçar o encerramento?</source>
        <translation>Sofort beenden?</translation>
    </message>
    <message>
        <source>Encerrar processo?</source>
        <translation>Prozess beenden?</translation>
    </message>
    <message>
        <source>“%1” será fechado imediatamente. Trabalho não salvo será perdido.</source>
        <translation>„%1“ wird sofort geschlossen. Nicht gespeicherte Arbeit geht verloren.</translation>
    </message>
    <message>
        <source>“%1” será solicitado a fechar (o app pode pedir para salvar).</source>
        <translation>„%1“ wird zum Schließen aufgefordert (die App fragt eventuell nach dem Speichern).</translation>
    </message>
    <message>
        <source>A cópia anterior não pôde ir para a Lixeira.</source>
        <translation>Die vorherige Kopie konnte nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>O arquivo baixado não confere com a atualização anunciada.</source>
        <translation>Die heruntergeladene Datei stimmt nicht mit dem angekündigten Update überein.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações não pôde ser lida.</source>
        <translation>Die Antwort des Update-Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>O endereço de atualizações não usa uma conexão segura (https).</source>
        <translation>Die Update-Adresse verwendet keine sichere Verbindung (https).</translation>
    </message>
    <message>
        <source>O servidor de atualizações respondeu com o código %1.</source>
        <translation>Der Update-Server antwortete mit Code %1.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações é grande demais.</source>
        <translation>Die Antwort des Update-Servers ist zu groß.</translation>
    </message>
    <message>
        <source>“%1” não é um programa que possa ser aberto.</source>
        <translation>„%1“ ist kein Programm, das geöffnet werden kann.</translation>
    </message>
    <message>
        <source>O processo a esperar é inválido.</source>
        <translation>Der Prozess, auf den gewartet werden soll, ist ungültig.</translation>
    </message>
    <message>
        <source>O programa que reabre o Quillbrook não pôde ser iniciado: %1</source>
        <translation>Das Programm, das Quillbrook neu öffnet, konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Remover da seção</source>
        <translation>Aus Bereich entfernen</translation>
    </message>
    <message>
        <source>Remover da Mesa de trabalho</source>
        <translation>Vom Arbeitsplatz entfernen</translation>
    </message>
    <message>
        <source>Remover da seção (o arquivo continua no lugar)</source>
        <translation>Aus dem Bereich entfernen (die Datei bleibt, wo sie ist)</translation>
    </message>
    <message>
        <source>Remover desta lista</source>
        <translation>Aus dieser Liste entfernen</translation>
    </message>
    <message>
        <source>Fixar pasta…</source>
        <translation>Ordner anheften …</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Adicionar app…</source>
        <translation>App hinzufügen …</translation>
    </message>
    <message>
        <source>Privacidade dos Recentes</source>
        <translation>Datenschutz für „Zuletzt verwendet“</translation>
    </message>
    <message>
        <source>Nenhuma pasta fixada. Arraste pastas para cá ou use “Fixar pasta…”.</source>
        <translation>Keine angehefteten Ordner. Ziehen Sie Ordner hierher oder verwenden Sie „Ordner anheften …“.</translation>
    </message>
    <message>
        <source>Arraste aplicativos da pasta Aplicativos para cá ou use “Adicionar app…”. Soltar um arquivo em cima de um app abre o arquivo com ele.</source>
        <translation>Ziehen Sie Anwendungen hierher oder verwenden Sie „App hinzufügen …“. Wird eine Datei auf einer App abgelegt, öffnet diese die Datei.</translation>
    </message>
    <message>
        <source>Os arquivos recentes aparecem depois de configurar as permissões.</source>
        <translation>Zuletzt verwendete Dateien erscheinen, sobald die Berechtigungen eingerichtet sind.</translation>
    </message>
    <message>
        <source>Configurar…</source>
        <translation>Einrichten …</translation>
    </message>
    <message>
        <source>Fixar</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Aplicativos (*.desktop)</source>
        <translation>Anwendungen (*.desktop)</translation>
    </message>
    <message>
        <source>Limpar Recentes…</source>
        <translation>Zuletzt verwendet leeren …</translation>
    </message>
    <message>
        <source>Ocultar Recentes (e parar de registrar)</source>
        <translation>Zuletzt verwendet ausblenden (und nicht mehr aufzeichnen)</translation>
    </message>
    <message>
        <source>Para mostrar de novo: Configurações → Geral → Privacidade</source>
        <translation>Wieder einblenden: Einstellungen → Allgemein → Datenschutz</translation>
    </message>
    <message>
        <source>Limpar os Recentes?</source>
        <translation>„Zuletzt verwendet“ leeren?</translation>
    </message>
    <message>
        <source>A lista de arquivos usados recentemente é apagada. Nenhum arquivo é excluído.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien wird gelöscht. Es wird keine Datei gelöscht.</translation>
    </message>
    <message>
        <source>Limpar Recentes</source>
        <translation>Zuletzt verwendet leeren</translation>
    </message>
    <message>
        <source>&amp;Instalar atualizações automaticamente</source>
        <translation>Updates automatisch &amp;installieren</translation>
    </message>
    <message>
        <source>Mover o Quillbrook para a pasta Aplicativos?</source>
        <translation>Quillbrook in den Ordner „Anwendungen“ verschieben?</translation>
    </message>
    <message>
        <source>Assim ele aparece no menu de aplicativos e se atualiza sozinho. Fora da pasta Aplicativos, ele fica onde foi baixado.</source>
        <translation>Dann erscheint es im Anwendungsmenü und aktualisiert sich selbst. Außerhalb des Ordners „Anwendungen“ bleibt es dort, wohin es heruntergeladen wurde.</translation>
    </message>
    <message>
        <source>Mover para Aplicativos</source>
        <translation>Nach „Anwendungen“ verschieben</translation>
    </message>
    <message>
        <source>Agora não</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Não perguntar de novo</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Não foi possível mover o Quillbrook.</source>
        <translation>Quillbrook konnte nicht verschoben werden.</translation>
    </message>
    <message>
        <source>Copie o Quillbrook para a pasta Applications da sua pasta pessoal e abra-o de lá.</source>
        <translation>Kopieren Sie Quillbrook in den Ordner „Applications“ Ihres persönlichen Ordners und öffnen Sie es von dort.</translation>
    </message>
    <message>
        <source>Você está usando a versão mais recente.</source>
        <translation>Sie sind auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>O Quillbrook %1 é a versão mais recente disponível.</source>
        <translation>Quillbrook %1 ist die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>Não foi possível procurar atualizações.</source>
        <translation>Es konnte nicht nach Updates gesucht werden.</translation>
    </message>
    <message>
        <source>Não foi possível instalar a atualização.</source>
        <translation>Das Update konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>Atualização do Quillbrook</source>
        <translation>Quillbrook-Update</translation>
    </message>
    <message>
        <source>Uma nova versão do Quillbrook está disponível!</source>
        <translation>Eine neue Version von Quillbrook ist verfügbar!</translation>
    </message>
    <message>
        <source>O Quillbrook %1 está disponível — você tem a versão %2.</source>
        <translation>Quillbrook %1 ist verfügbar — Sie haben Version %2.</translation>
    </message>
    <message>
        <source>Notas da versão</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Instalar atualização</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>Abrir página de download</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <source>O Quillbrook %1 foi instalado.</source>
        <translation>Quillbrook %1 wurde installiert.</translation>
    </message>
    <message>
        <source>Reinicie o Quillbrook para usar a nova versão.</source>
        <translation>Starten Sie Quillbrook neu, um die neue Version zu verwenden.</translation>
    </message>
    <message>
        <source>Reiniciar agora</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Mais tarde</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Um gerenciador de arquivos com abas, feito para Linux.</source>
        <translation>Ein Dateimanager mit Tabs, gemacht für Linux.</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Versão %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Desenvolvido por</source>
        <translation>Entwickelt von</translation>
    </message>
    <message>
        <source>Verificar atualizações…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Automático — %1</source>
        <translation>Automatisch — %1</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>O idioma muda depois de reabrir o Quillbrook.</source>
        <translation>Die Sprache ändert sich, nachdem Quillbrook neu geöffnet wurde.</translation>
    </message>
    <message>
        <source>Reabrir agora</source>
        <translation>Jetzt neu öffnen</translation>
    </message>
    <message>
        <source>Abrir novas janelas em</source>
        <translation>Neue Fenster öffnen mit</translation>
    </message>
    <message>
        <source>Exibição padrão</source>
        <translation>Standardansicht</translation>
    </message>
    <message>
        <source>Mostrar itens ocultos</source>
        <translation>Versteckte Objekte anzeigen</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no visualizador do Quillbrook</source>
        <translation>Fotos und Videos im Betrachter von Quillbrook öffnen</translation>
    </message>
    <message>
        <source>Pedir confirmação antes de mover para a Lixeira</source>
        <translation>Vor dem Verschieben in den Papierkorb nachfragen</translation>
    </message>
    <message>
        <source>As mudanças valem para as próximas abas e janelas.</source>
        <translation>Änderungen gelten für neue Tabs und Fenster.</translation>
    </message>
    <message>
        <source>Privacidade</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Mostrar arquivos recentes na Mesa de trabalho</source>
        <translation>Zuletzt verwendete Dateien auf dem Arbeitsplatz anzeigen</translation>
    </message>
    <message>
        <source>Desligado, o Quillbrook não mostra nem registra os arquivos que você abre.</source>
        <translation>Wenn aus, zeigt Quillbrook die von Ihnen geöffneten Dateien weder an noch zeichnet es sie auf.</translation>
    </message>
    <message>
        <source>Limpar histórico de Recentes</source>
        <translation>Verlauf „Zuletzt verwendet“ leeren</translation>
    </message>
    <message>
        <source>Limpo</source>
        <translation>Geleert</translation>
    </message>
    <message>
        <source>Acesso Total ao Disco</source>
        <translation>Voller Festplattenzugriff</translation>
    </message>
    <message>
        <source>Necessário para ver a Lixeira, pastas protegidas do sistema e para o Uso do disco contar tudo. Depois de ativar, feche e abra o Quillbrook.</source>
        <translation>Nötig, um den Papierkorb und geschützte Systemordner zu sehen und damit die Festplattenbelegung alles erfasst. Schließen und öffnen Sie Quillbrook nach dem Einschalten neu.</translation>
    </message>
    <message>
        <source>Abrir o assistente de permissões…</source>
        <translation>Berechtigungsassistent öffnen …</translation>
    </message>
    <message>
        <source>Mostrar a pasta da Lixeira</source>
        <translation>Papierkorb-Ordner anzeigen</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Bem-vindo ao Quillbrook</source>
        <translation>Willkommen bei Quillbrook</translation>
    </message>
    <message>
        <source>Para funcionar como um gerenciador de arquivos completo, o Quillbrook precisa de algumas permissões do sistema. Você pode mudar tudo depois em Configurações → Permissões.</source>
        <translation>Um als vollständiger Dateimanager zu arbeiten, braucht Quillbrook einige Berechtigungen des Systems. Sie können alles später unter Einstellungen → Berechtigungen ändern.</translation>
    </message>
    <message>
        <source>Libera a Lixeira, as pastas protegidas e o Uso do disco completo — sem avisos pasta por pasta.</source>
        <translation>Gibt den Papierkorb, geschützte Ordner und die vollständige Festplattenbelegung frei — ohne Nachfragen für jeden Ordner.</translation>
    </message>
    <message>
        <source>Controlar o gerenciador de arquivos</source>
        <translation>Den Dateimanager steuern</translation>
    </message>
    <message>
        <source>Usado para “Esvaziar Lixeira” em todos os discos.</source>
        <translation>Wird für „Papierkorb leeren“ auf allen Laufwerken verwendet.</translation>
    </message>
    <message>
        <source>Controlar o Terminal</source>
        <translation>Das Terminal steuern</translation>
    </message>
    <message>
        <source>Usado em “Abrir no Terminal” para deixar o nome do arquivo já digitado.</source>
        <translation>Wird von „Im Terminal öffnen“ verwendet, damit der Dateiname schon eingegeben ist.</translation>
    </message>
    <message>
        <source>Na pasta que se abriu, a pasta **Trash** precisa ser sua e permitir leitura e escrita. Corrija as permissões dela e reabra o Quillbrook.</source>
        <translation>Im geöffneten Ordner muss der Ordner **Trash** Ihnen gehören und Lesen und Schreiben erlauben. Korrigieren Sie seine Berechtigungen und öffnen Sie Quillbrook neu.</translation>
    </message>
    <message>
        <source>Já corrigi — reabrir o Quillbrook</source>
        <translation>Behoben — Quillbrook neu öffnen</translation>
    </message>
    <message>
        <source>Pular por enquanto</source>
        <translation>Vorerst überspringen</translation>
    </message>
    <message>
        <source>Não mostrar de novo</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Sem isso, este assistente aparece ao abrir o Quillbrook enquanto faltar o Acesso Total ao Disco</source>
        <translation>Ohne dies erscheint der Assistent beim Öffnen von Quillbrook, solange der volle Festplattenzugriff fehlt</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Permitir tudo</source>
        <translation>Alle erlauben</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Atualizações</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>O Quillbrook não pôde ser reaberto e continua aberto.</source>
        <translation>Quillbrook konnte nicht neu geöffnet werden und bleibt geöffnet.</translation>
    </message>
    <message>
        <source>A pasta da Lixeira não pôde ser mostrada.</source>
        <translation>Der Papierkorb-Ordner konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Instalar atualizações automaticamente</source>
        <translation>Updates automatisch installieren</translation>
    </message>
    <message>
        <source>Verificar atualizações agora</source>
        <translation>Jetzt nach Updates suchen</translation>
    </message>
    <message>
        <source>O Quillbrook procura versões novas ao abrir e a cada hora. Quando há, aparece um aviso com as novidades.</source>
        <translation>Quillbrook sucht beim Öffnen und stündlich nach neuen Versionen. Gibt es eine, zeigt ein Hinweis die Neuerungen.</translation>
    </message>
    <message>
        <source>Esta versão do Quillbrook não procura atualizações.</source>
        <translation>Diese Version von Quillbrook sucht nicht nach Updates.</translation>
    </message>
    <message>
        <source>O anúncio da atualização não indica onde obtê-la.</source>
        <translation>Die Update-Ankündigung gibt nicht an, wo es erhältlich ist.</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Buscar processo ou PID</source>
        <translation>Prozess oder PID suchen</translation>
    </message>
    <message>
        <source>Quillbrook</source>
        <translation>Quillbrook</translation>
    </message>
    <message>
        <source>A nova versão abre da próxima vez que você abrir o Quillbrook.</source>
        <translation>Die neue Version wird beim nächsten Öffnen von Quillbrook gestartet.</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>Não foi possível carregar o suporte de rede.</source>
        <translation>Die Netzwerkunterstützung konnte nicht geladen werden.</translation>
    </message>
</context>
</TS>
