<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Quillbrook</name>
    <message>
        <source>Pasta de arquivos</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Relevância</source>
        <translation>Relevance</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Data de modificação</source>
        <translation>Date Modified</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Mesa de trabalho</source>
        <translation>Desk</translation>
    </message>
    <message>
        <source>Pasta pessoal</source>
        <translation>Home Folder</translation>
    </message>
    <message>
        <source>Última pasta aberta</source>
        <translation>Last Opened Folder</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Ícones extra grandes</source>
        <translation>Extra Large Icons</translation>
    </message>
    <message>
        <source>Ícones grandes</source>
        <translation>Large Icons</translation>
    </message>
    <message>
        <source>Ícones médios</source>
        <translation>Medium Icons</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Zero KB</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Você não tem permissão para ver o conteúdo da pasta “%1”.</source>
        <translation>You don’t have permission to see the contents of the folder “%1”.</translation>
    </message>
    <message>
        <source>A pasta “%1” não existe mais.</source>
        <translation>The folder “%1” no longer exists.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a pasta “%1”: %2</source>
        <translation>The folder “%1” could not be opened: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo ZIP.</source>
        <translation>The ZIP archive could not be created.</translation>
    </message>
    <message>
        <source>Não foi possível extrair “%1”.</source>
        <translation>“%1” could not be extracted.</translation>
    </message>
    <message>
        <source>O Quillbrook não encontrou “%1”. Verifique o caminho e tente novamente.</source>
        <translation>Quillbrook can’t find “%1”. Check the path and try again.</translation>
    </message>
    <message>
        <source>Lixeira</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>Uso do disco</source>
        <translation>Disk Usage</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Resultados da pesquisa em %1</source>
        <translation>Search Results in %1</translation>
    </message>
    <message>
        <source>já existe um item chamado “%1”</source>
        <translation>an item named “%1” already exists</translation>
    </message>
    <message>
        <source>Não foi possível criar “%1”: %2</source>
        <translation>“%1” could not be created: %2</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Não foi possível renomear “%1”: %2</source>
        <translation>“%1” could not be renamed: %2</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Mover para cá</source>
        <translation>Move Here</translation>
    </message>
    <message>
        <source>Para onde tirar “%1” da Lixeira?</source>
        <translation>Where should “%1” go when taken out of the Trash?</translation>
    </message>
    <message>
        <source>Para onde tirar %1 itens da Lixeira?</source>
        <translation>Where should %1 items go when taken out of the Trash?</translation>
    </message>
    <message>
        <source>Escolha o app para abrir “%1”</source>
        <translation>Choose the app to open “%1”</translation>
    </message>
    <message>
        <source>Permitido</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>Negado</source>
        <translation>Denied</translation>
    </message>
    <message>
        <source>Ainda não pedido</source>
        <translation>Not Asked Yet</translation>
    </message>
    <message>
        <source>Verificando…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Área de Trabalho</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Músicas</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Vídeos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Compactar</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Extrair</source>
        <translation>Extract</translation>
    </message>
    <message>
        <source>Só o nome</source>
        <translation>Name Only</translation>
    </message>
    <message>
        <source>Só a extensão</source>
        <translation>Extension Only</translation>
    </message>
    <message>
        <source>Nome e extensão</source>
        <translation>Name and Extension</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>minúsculas</source>
        <translation>lowercase</translation>
    </message>
    <message>
        <source>MAIÚSCULAS</source>
        <translation>UPPERCASE</translation>
    </message>
    <message>
        <source>Primeira Letra Maiúscula</source>
        <translation>Title Case</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>O destino “%1” já tem um item chamado:</source>
        <translation>The destination “%1” already has an item named:</translation>
    </message>
    <message>
        <source>O destino “%1” já tem %2 itens com estes nomes:</source>
        <translation>The destination “%1” already has %2 items with these names:</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>restam %1</source>
        <translation>%1 left</translation>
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
        <translation> - Copy</translation>
    </message>
    <message>
        <source> - Cópia (%1)</source>
        <translation> - Copy (%1)</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Não foi possível apagar “%1”: %2</source>
        <translation>“%1” could not be deleted: %2</translation>
    </message>
    <message>
        <source>Não foi possível esvaziar a Lixeira: %1</source>
        <translation>The Trash could not be emptied: %1</translation>
    </message>
    <message>
        <source>Operação cancelada.</source>
        <translation>Operation cancelled.</translation>
    </message>
    <message>
        <source>“%1” é um socket ou um dispositivo, que não pode ser copiado</source>
        <translation>“%1” is a socket or a device, which cannot be copied</translation>
    </message>
    <message>
        <source>a pasta “%1” aparece dentro de si mesma</source>
        <translation>the folder “%1” appears inside itself</translation>
    </message>
    <message>
        <source>Não foi possível copiar “%1”: %2</source>
        <translation>“%1” could not be copied: %2</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1”: %2</source>
        <translation>“%1” could not be moved: %2</translation>
    </message>
    <message>
        <source>“%1” foi copiado, mas o original não pôde ser apagado: %2</source>
        <translation>“%1” was copied, but the original could not be removed: %2</translation>
    </message>
    <message>
        <source>Não é possível mover “%1” para dentro de si mesmo.</source>
        <translation>“%1” cannot be moved into itself.</translation>
    </message>
    <message>
        <source>Não é possível copiar “%1” para dentro de si mesmo.</source>
        <translation>“%1” cannot be copied into itself.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1” por ele mesmo.</source>
        <translation>“%1” cannot be replaced by itself.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1”, porque ele contém o item que o substituiria.</source>
        <translation>“%1” cannot be replaced because it contains the item that would replace it.</translation>
    </message>
    <message>
        <source>O item substituído “%1” ficou na Lixeira: %2</source>
        <translation>The replaced item “%1” was left in the Trash: %2</translation>
    </message>
    <message>
        <source>Não foi possível tirar “%1” da Lixeira: %2</source>
        <translation>“%1” could not be taken out of the Trash: %2</translation>
    </message>
    <message>
        <source>Não foi possível pôr “%1” de volta: já existe um item com esse nome em “%2”.</source>
        <translation>“%1” could not be put back: an item with that name already exists in “%2”.</translation>
    </message>
    <message>
        <source>Movendo “%1” para %2</source>
        <translation>Moving “%1” to %2</translation>
    </message>
    <message>
        <source>Copiando “%1” para %2</source>
        <translation>Copying “%1” to %2</translation>
    </message>
    <message>
        <source>Movendo “%1” para a Lixeira</source>
        <translation>Moving “%1” to the Trash</translation>
    </message>
    <message>
        <source>Movendo %1 itens para a Lixeira</source>
        <translation>Moving %1 items to the Trash</translation>
    </message>
    <message>
        <source>%1 de %2 itens</source>
        <translation>%1 of %2 items</translation>
    </message>
    <message>
        <source>Movendo %1 itens para %2</source>
        <translation>Moving %1 items to %2</translation>
    </message>
    <message>
        <source>Copiando %1 itens para %2</source>
        <translation>Copying %1 items to %2</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Não foi possível desfazer %1 completamente.</source>
        <translation>%1 could not be undone completely.</translation>
    </message>
    <message>
        <source>Nenhum navegador está instalado para abrir “%1”.</source>
        <translation>No web browser is installed to open “%1”.</translation>
    </message>
    <message>
        <source>Nenhum aplicativo sabe abrir “%1”.</source>
        <translation>No application can open “%1”.</translation>
    </message>
    <message>
        <source>Não foi possível abrir “%1”: %2</source>
        <translation>“%1” could not be opened: %2</translation>
    </message>
    <message>
        <source>O aplicativo “%1” não foi encontrado.</source>
        <translation>The application “%1” was not found.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode ficar vazio.</source>
        <translation>The file name cannot be empty.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere /</source>
        <translation>The file name cannot contain the character /</translation>
    </message>
    <message>
        <source>“%1” não pode ser usado como nome de arquivo.</source>
        <translation>“%1” cannot be used as a file name.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere nulo.</source>
        <translation>The file name cannot contain the null character.</translation>
    </message>
    <message>
        <source>O nome do arquivo é longo demais.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Não foi possível abrir o terminal.</source>
        <translation>The terminal could not be opened.</translation>
    </message>
    <message>
        <source>Nenhum emulador de terminal foi encontrado.</source>
        <translation>No terminal emulator was found.</translation>
    </message>
    <message>
        <source>Não foi possível preparar o terminal: %1</source>
        <translation>The terminal could not be prepared: %1</translation>
    </message>
    <message>
        <source>a pasta %1 não pertence ao usuário</source>
        <translation>the folder %1 does not belong to the user</translation>
    </message>
    <message>
        <source>não há pasta de execução do usuário</source>
        <translation>there is no user runtime folder</translation>
    </message>
    <message>
        <source>“%1” já está na Lixeira.</source>
        <translation>“%1” is already in the Trash.</translation>
    </message>
    <message>
        <source>“%1” faz parte da Lixeira e não pode ir para ela.</source>
        <translation>“%1” is part of the Trash and cannot be moved to it.</translation>
    </message>
    <message>
        <source>O volume de “%1” não tem uma Lixeira que o Quillbrook possa usar.</source>
        <translation>The volume of “%1” has no Trash that Quillbrook can use.</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1” para a Lixeira: %2</source>
        <translation>“%1” could not be moved to the Trash: %2</translation>
    </message>
    <message>
        <source>; ficou como “%1”</source>
        <translation>; it is now named “%1”</translation>
    </message>
    <message>
        <source>Fotos e imagens</source>
        <translation>Photos and images</translation>
    </message>
    <message>
        <source>Músicas e áudio</source>
        <translation>Music and audio</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Compactados e instaladores</source>
        <translation>Archives and installers</translation>
    </message>
    <message>
        <source>Desenvolvimento</source>
        <translation>Development</translation>
    </message>
    <message>
        <source>Caches e temporários</source>
        <translation>Caches and temporary files</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Não foi possível analisar “%1”: %2</source>
        <translation>Could not analyze “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” é um volume e não pode ir para a Lixeira.</source>
        <translation>“%1” is a volume and cannot be moved to the Trash.</translation>
    </message>
    <message>
        <source>A pasta pessoal não pode ir para a Lixeira.</source>
        <translation>The home folder cannot be moved to the Trash.</translation>
    </message>
    <message>
        <source>“%1” é a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>“%1” is the folder being analyzed and cannot be moved to the Trash.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Não há programa para compartilhar os arquivos.</source>
        <translation>There is no program to share the files with.</translation>
    </message>
    <message>
        <source>Não foi possível compartilhar: %1</source>
        <translation>Could not share: %1</translation>
    </message>
    <message>
        <source>Permita que o Quillbrook veja a Lixeira</source>
        <translation>Allow Quillbrook to See the Trash</translation>
    </message>
    <message>
        <source>Clique em Permitir para que o Quillbrook leia a Lixeira. Se a pasta da Lixeira estiver com permissões erradas, abra a pasta que a contém e corrija-as.</source>
        <translation>Click Allow so that Quillbrook can read the Trash. If the Trash folder has the wrong permissions, open the folder that holds it and correct them.</translation>
    </message>
    <message>
        <source>Permitir</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Abrir a pasta da Lixeira…</source>
        <translation>Open the Trash Folder…</translation>
    </message>
    <message>
        <source>Para ver a Lixeira, o Quillbrook precisa de permissão</source>
        <translation>Quillbrook Needs Permission to See the Trash</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta pasta</source>
        <translation>This Folder Could Not Be Opened</translation>
    </message>
    <message>
        <source>As permissões desta pasta não deixam sua conta ver o que ela contém. Quem é dono dela (ou o administrador do sistema) pode liberar o acesso.</source>
        <translation>This folder&apos;s permissions do not let your account see what it contains. Its owner (or the system administrator) can give you access.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira…</source>
        <translation>Empty Trash…</translation>
    </message>
    <message>
        <source>Pesquisando…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>A Lixeira está vazia.</source>
        <translation>The Trash is empty.</translation>
    </message>
    <message>
        <source>Esta pasta está vazia.</source>
        <translation>This folder is empty.</translation>
    </message>
    <message>
        <source>Nenhum item corresponde à pesquisa.</source>
        <translation>No items match the search.</translation>
    </message>
    <message>
        <source>Verifique a ortografia ou tente outros filtros.</source>
        <translation>Check the spelling or try other filters.</translation>
    </message>
    <message>
        <source>Tente ativar “Todas as subpastas” em Opções de pesquisa.</source>
        <translation>Try turning on “All Subfolders” in Search Options.</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sort By</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Nova pasta</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Documento de texto</source>
        <translation>Text Document</translation>
    </message>
    <message>
        <source>Novo Documento de Texto</source>
        <translation>New Text Document</translation>
    </message>
    <message>
        <source>Copiar caminho</source>
        <translation>Copy Path</translation>
    </message>
    <message>
        <source>Abrir no Terminal</source>
        <translation>Open in Terminal</translation>
    </message>
    <message>
        <source>Analisar uso do disco desta pasta</source>
        <translation>Analyse Disk Usage of This Folder</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Mostrar na pasta</source>
        <translation>Show in Folder</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Tirar da Lixeira…</source>
        <translation>Put Back…</translation>
    </message>
    <message>
        <source>Abrir em nova aba</source>
        <translation>Open in New Tab</translation>
    </message>
    <message>
        <source>Analisar uso do disco</source>
        <translation>Analyse Disk Usage</translation>
    </message>
    <message>
        <source>Abrir local do arquivo</source>
        <translation>Open File Location</translation>
    </message>
    <message>
        <source>Abrir no visualizador</source>
        <translation>Open in Viewer</translation>
    </message>
    <message>
        <source>Abrir com</source>
        <translation>Open With</translation>
    </message>
    <message>
        <source>Visualização Rápida</source>
        <translation>Quick Look</translation>
    </message>
    <message>
        <source>Desafixar do Acesso rápido</source>
        <translation>Unpin from Quick Access</translation>
    </message>
    <message>
        <source>Fixar no Acesso rápido</source>
        <translation>Pin to Quick Access</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Renomear %1 itens…</source>
        <translation>Rename %1 Items…</translation>
    </message>
    <message>
        <source>Remover dos Favoritos</source>
        <translation>Remove from Favourites</translation>
    </message>
    <message>
        <source>Adicionar aos Favoritos</source>
        <translation>Add to Favourites</translation>
    </message>
    <message>
        <source>Compartilhar</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Compactar para arquivo ZIP</source>
        <translation>Compress to ZIP Archive</translation>
    </message>
    <message>
        <source>Extrair tudo</source>
        <translation>Extract All</translation>
    </message>
    <message>
        <source>%1 (padrão)</source>
        <translation>%1 (default)</translation>
    </message>
    <message>
        <source>Outro…</source>
        <translation>Other…</translation>
    </message>
    <message>
        <source>Escolha o aplicativo para abrir “%1”:</source>
        <translation>Choose the application to open “%1”:</translation>
    </message>
    <message>
        <source>o app</source>
        <translation>the app</translation>
    </message>
    <message>
        <source>Não foi possível encerrar “%1”.</source>
        <translation>“%1” could not be quit.</translation>
    </message>
    <message>
        <source>Este processo pertence a outro usuário ou ao sistema, e o Quillbrook não tem permissão para encerrá-lo.</source>
        <translation>This process belongs to another user or to the system, and Quillbrook is not allowed to end it.</translation>
    </message>
    <message>
        <source>Não foi possível encerrar o processo %1: %2.</source>
        <translation>Process %1 could not be ended: %2.</translation>
    </message>
    <message>
        <source>“%1” contém a pasta pessoal ou a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>“%1” contains the home folder or the folder being analyzed and cannot be moved to the Trash.</translation>
    </message>
    <message>
        <source>Não há espaço livre suficiente para extrair “%1”.</source>
        <translation>There is not enough free space to extract “%1”.</translation>
    </message>
    <message>
        <source>“%1” não é um arquivo comum. O Quillbrook começou com as configurações padrão.</source>
        <translation>“%1” is not a regular file. Quillbrook started with the default settings.</translation>
    </message>
    <message>
        <source>Não foi possível ler as configurações. O arquivo antigo foi guardado como “%1”.</source>
        <translation>The settings could not be read. The old file was kept as “%1”.</translation>
    </message>
    <message>
        <source>Crítica</source>
        <translation>Critical</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Tamanho atual</source>
        <translation>Current size</translation>
    </message>
    <message>
        <source>Em uso</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Criptografado</source>
        <translation>Encrypted</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Onde fica</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Pressão de memória</source>
        <translation>Memory pressure</translation>
    </message>
    <message>
        <source>Lido desde que ligou</source>
        <translation>Read since start-up</translation>
    </message>
    <message>
        <source>Gravado desde que ligou</source>
        <translation>Written since start-up</translation>
    </message>
    <message>
        <source>Ligado há</source>
        <translation>Up for</translation>
    </message>
    <message>
        <source>Disco %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Ativado</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Link PCIe</source>
        <translation>PCIe link</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>SSD (estado sólido)</source>
        <translation>SSD (solid state)</translation>
    </message>
    <message>
        <source>HD (disco rígido)</source>
        <translation>HDD (hard disk)</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Externo</source>
        <translation>External</translation>
    </message>
    <message>
        <source>Interno</source>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Saúde (SMART)</source>
        <translation>Health (SMART)</translation>
    </message>
    <message>
        <source>Tamanho físico</source>
        <translation>Physical size</translation>
    </message>
    <message>
        <source>Tamanho do bloco</source>
        <translation>Block size</translation>
    </message>
    <message>
        <source>Removível</source>
        <translation>Removable</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Cartão de memória (SD/MMC)</source>
        <translation>Memory card (SD/MMC)</translation>
    </message>
    <message>
        <source>Virtio (máquina virtual)</source>
        <translation>Virtio (virtual machine)</translation>
    </message>
    <message>
        <source>Imagem de disco</source>
        <translation>Disk image</translation>
    </message>
    <message>
        <source>OK — verificado</source>
        <translation>OK — verified</translation>
    </message>
    <message>
        <source>⚠️ Falhando — faça backup agora</source>
        <translation>⚠️ Failing — back up now</translation>
    </message>
    <message>
        <source>Não informado por este disco</source>
        <translation>Not reported by this disk</translation>
    </message>
    <message>
        <source>EFI (inicialização)</source>
        <translation>EFI (boot)</translation>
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
        <translation>Data (your files and apps)</translation>
    </message>
    <message>
        <source>Pré-inicialização</source>
        <translation>Preboot</translation>
    </message>
    <message>
        <source>Memória virtual (swap)</source>
        <translation>Virtual memory (swap)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Montado em</source>
        <translation>Mounted at</translation>
    </message>
    <message>
        <source>Sistema de arquivos</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Usado</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Criptografia</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>Ativada</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Somente leitura</source>
        <translation>Read-only</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 d %2 h</translation>
    </message>
    <message>
        <source>“%1” será apagado para sempre. Não dá para desfazer.</source>
        <translation>“%1” will be deleted forever. This cannot be undone.</translation>
    </message>
    <message>
        <source>%1 itens serão apagados para sempre. Não dá para desfazer.</source>
        <translation>%1 items will be deleted forever. This cannot be undone.</translation>
    </message>
    <message>
        <source>“%1” vai para a Lixeira.</source>
        <translation>“%1” will go to the Trash.</translation>
    </message>
    <message>
        <source>%1 itens vão para a Lixeira.</source>
        <translation>%1 items will go to the Trash.</translation>
    </message>
    <message>
        <source>%1

Os arquivos substituídos vão para a Lixeira.</source>
        <translation>%1

Replaced files go to the Trash.</translation>
    </message>
    <message>
        <source>Permissões do Quillbrook</source>
        <translation>Quillbrook Permissions</translation>
    </message>
    <message>
        <source>Sobre o Quillbrook</source>
        <translation>About Quillbrook</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Este computador</source>
        <translation>This Computer</translation>
    </message>
    <message>
        <source>Acesso rápido</source>
        <translation>Quick Access</translation>
    </message>
    <message>
        <source>Detalhes do disco…</source>
        <translation>Disk Details…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Substituir ou ignorar arquivos</source>
        <translation>Replace or Skip Files</translation>
    </message>
    <message>
        <source>Substituir os arquivos no destino</source>
        <translation>Replace the files in the destination</translation>
    </message>
    <message>
        <source>Ignorar estes arquivos</source>
        <translation>Skip these files</translation>
    </message>
    <message>
        <source>Manter ambos (renomear os novos)</source>
        <translation>Keep both (rename the new ones)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Esvaziar a Lixeira?</source>
        <translation>Empty the Trash?</translation>
    </message>
    <message>
        <source>Todos os itens da Lixeira serão apagados para sempre. Não dá para desfazer.</source>
        <translation>All items in the Trash will be deleted forever. This cannot be undone.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira</source>
        <translation>Empty Trash</translation>
    </message>
    <message>
        <source>Excluir permanentemente?</source>
        <translation>Delete Permanently?</translation>
    </message>
    <message>
        <source>Excluir permanentemente</source>
        <translation>Delete Permanently</translation>
    </message>
    <message>
        <source>Mover para a Lixeira?</source>
        <translation>Move to the Trash?</translation>
    </message>
    <message>
        <source>Mover para a Lixeira</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>Nova aba</source>
        <translation>New Tab</translation>
    </message>
    <message>
        <source>Duplicar aba</source>
        <translation>Duplicate Tab</translation>
    </message>
    <message>
        <source>Fechar aba</source>
        <translation>Close Tab</translation>
    </message>
    <message>
        <source>Fechar outras abas</source>
        <translation>Close Other Tabs</translation>
    </message>
    <message>
        <source>Conectar a servidor…</source>
        <translation>Connect to Server…</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Abrir a barra de menus</source>
        <translation>Open the Menu Bar</translation>
    </message>
    <message>
        <source>Abrir o menu de contexto</source>
        <translation>Open the Context Menu</translation>
    </message>
    <message>
        <source>%1 (sem contar pastas)</source>
        <translation>%1 (not counting folders)</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Criado</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Tela cheia</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Não foi possível reproduzir este arquivo.</source>
        <translation>This file cannot be played.</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Fechar o visualizador (Esc)</source>
        <translation>Close the viewer (Esc)</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Diminuir zoom (−)</source>
        <translation>Zoom out (−)</translation>
    </message>
    <message>
        <source>Ajustar à janela (0)</source>
        <translation>Fit to window (0)</translation>
    </message>
    <message>
        <source>Aumentar zoom (+)</source>
        <translation>Zoom in (+)</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar miniaturas</source>
        <translation>Show or hide thumbnails</translation>
    </message>
    <message>
        <source>Abrir no app padrão</source>
        <translation>Open in default app</translation>
    </message>
    <message>
        <source>Excluir (vai para a Lixeira)</source>
        <translation>Delete (moves to the Trash)</translation>
    </message>
    <message>
        <source>Selecione um arquivo para visualizar.</source>
        <translation>Select a file to preview.</translation>
    </message>
    <message>
        <source>%1 itens selecionados</source>
        <translation>%1 items selected</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta imagem</source>
        <translation>This image cannot be opened</translation>
    </message>
    <message>
        <source>Expressão regular inválida</source>
        <translation>Invalid regular expression</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Nome repetido</source>
        <translation>Repeated name</translation>
    </message>
    <message>
        <source>Já existe na pasta</source>
        <translation>Already exists in the folder</translation>
    </message>
    <message>
        <source>Renomear %1 itens</source>
        <translation>Rename %1 items</translation>
    </message>
    <message>
        <source>Resolva os conflitos em vermelho para continuar.</source>
        <translation>Resolve the conflicts in red to continue.</translation>
    </message>
    <message>
        <source>%1 de %2 itens serão renomeados. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 of %2 items will be renamed. You can undo it with Ctrl+Z.</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>Calculating…</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) …</source>
        <translation>%1 (%2 bytes) …</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>%1 arquivo(s), %2 pasta(s)</source>
        <translation>%1 file(s), %2 folder(s)</translation>
    </message>
    <message>
        <source>Abre com</source>
        <translation>Opens with</translation>
    </message>
    <message>
        <source>Contém</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Criado em</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Modificado em</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Acessado em</source>
        <translation>Accessed</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Prévia</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Numerar em sequência</source>
        <translation>Number in sequence</translation>
    </message>
    <message>
        <source>ex.: Férias 2026</source>
        <translation>e.g. Holidays 2026</translation>
    </message>
    <message>
        <source>Nome base</source>
        <translation>Base name</translation>
    </message>
    <message>
        <source>Começar em %1</source>
        <translation>Start at %1</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>Expressão regular</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <source>Diferenciar maiúsculas</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Aplicar a</source>
        <translation>Apply to</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Sufixo</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Maiúsculas</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Dígitos: %1  (ex.: %2)</source>
        <translation>Digits: %1  (e.g. %2)</translation>
    </message>
    <message>
        <source>Discos</source>
        <translation>Disks</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Recentes</source>
        <translation>Recents</translation>
    </message>
    <message>
        <source>Nova seção</source>
        <translation>New Section</translation>
    </message>
    <message>
        <source>Mais de um item aparece como “%1”. Abra-o pela lista de arquivos.</source>
        <translation>More than one item shows as “%1”. Open it from the file list.</translation>
    </message>
    <message>
        <source>Resultados da pesquisa</source>
        <translation>Search Results</translation>
    </message>
    <message>
        <source>Pesquisar em %1</source>
        <translation>Search in %1</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Crescente</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Itens ocultos</source>
        <translation>Hidden Items</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no Quillbrook</source>
        <translation>Open Photos and Videos in Quillbrook</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Limpar seleção</source>
        <translation>Clear Selection</translation>
    </message>
    <message>
        <source>Abrir o Monitor</source>
        <translation>Open the Monitor</translation>
    </message>
    <message>
        <source>Todas as subpastas</source>
        <translation>All Subfolders</translation>
    </message>
    <message>
        <source>Conteúdo dos arquivos</source>
        <translation>File Contents</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Ontem</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Esta semana</source>
        <translation>This Week</translation>
    </message>
    <message>
        <source>Semana passada</source>
        <translation>Last Week</translation>
    </message>
    <message>
        <source>Este mês</source>
        <translation>This Month</translation>
    </message>
    <message>
        <source>Mês passado</source>
        <translation>Last Month</translation>
    </message>
    <message>
        <source>Este ano</source>
        <translation>This Year</translation>
    </message>
    <message>
        <source>Ano passado</source>
        <translation>Last Year</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Arquivo compactado</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Código-fonte</source>
        <translation>Source Code</translation>
    </message>
    <message>
        <source>Vazio (0 KB)</source>
        <translation>Empty (0 KB)</translation>
    </message>
    <message>
        <source>Minúsculo (0 – 16 KB)</source>
        <translation>Tiny (0 – 16 KB)</translation>
    </message>
    <message>
        <source>Pequeno (16 KB – 1 MB)</source>
        <translation>Small (16 KB – 1 MB)</translation>
    </message>
    <message>
        <source>Médio (1 – 128 MB)</source>
        <translation>Medium (1 – 128 MB)</translation>
    </message>
    <message>
        <source>Grande (128 MB – 1 GB)</source>
        <translation>Large (128 MB – 1 GB)</translation>
    </message>
    <message>
        <source>Enorme (1 – 4 GB)</source>
        <translation>Huge (1 – 4 GB)</translation>
    </message>
    <message>
        <source>Gigantesco (&gt; 4 GB)</source>
        <translation>Gigantic (&gt; 4 GB)</translation>
    </message>
    <message>
        <source>Como pesquisar</source>
        <translation>How to Search</translation>
    </message>
    <message>
        <source>Velna — nome contém, sem diferenciar maiúsculas</source>
        <translation>Velna — name contains, ignoring case</translation>
    </message>
    <message>
        <source>&quot;Velna&quot; — exatamente assim</source>
        <translation>&quot;Velna&quot; — exactly this</translation>
    </message>
    <message>
        <source>.pfx  ou  *.pfx — por extensão</source>
        <translation>.pfx  or  *.pfx — by extension</translation>
    </message>
    <message>
        <source>rel*2026  foto?.jpg — curingas</source>
        <translation>rep*2026  photo?.jpg — wildcards</translation>
    </message>
    <message>
        <source>contrato OR proposta — um ou outro</source>
        <translation>contract OR proposal — either one</translation>
    </message>
    <message>
        <source>contrato -rascunho — excluir palavra</source>
        <translation>contract -draft — exclude a word</translation>
    </message>
    <message>
        <source>nome:  conteúdo:  ext:  tipo:  data:  tamanho:</source>
        <translation>name:  content:  ext:  type:  date:  size:</translation>
    </message>
    <message>
        <source>Parar pesquisa</source>
        <translation>Stop Search</translation>
    </message>
    <message>
        <source>Fechar pesquisa</source>
        <translation>Close Search</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 item</translation>
    </message>
    <message>
        <source>%1 itens</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>%1 (limite atingido)</source>
        <translation>%1 (limit reached)</translation>
    </message>
    <message>
        <source>Pesquisando em %1 e subpastas…</source>
        <translation>Searching in %1 and subfolders…</translation>
    </message>
    <message>
        <source>%1 item selecionado</source>
        <translation>%1 item selected</translation>
    </message>
    <message>
        <source>Pesquisa nesta pasta e em todas as subpastas, pelo nome e pelo conteúdo. Filtros: tipo:pdf  ext:docx  data:hoje  tamanho:&gt;10MB  -excluir</source>
        <translation>Searches this folder and all its subfolders, by name and by content. Filters: type:pdf  ext:docx  date:today  size:&gt;10MB  -exclude</translation>
    </message>
    <message>
        <source>Limpar pesquisa (Esc)</source>
        <translation>Clear Search (Esc)</translation>
    </message>
    <message>
        <source>Classificar</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Ver mais</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Opções de pesquisa</source>
        <translation>Search Options</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar o painel de detalhes e visualização</source>
        <translation>Show or hide the details and preview pane</translation>
    </message>
    <message>
        <source>O servidor foi conectado, mas não tem uma pasta local para abrir.</source>
        <translation>The server was connected, but it has no local folder to open.</translation>
    </message>
    <message>
        <source>Endereço inválido. Use, por exemplo, %1</source>
        <translation>Invalid address. Use, for example, %1</translation>
    </message>
    <message>
        <source>Conectar a servidor</source>
        <translation>Connect to Server</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Exemplos: %1</source>
        <translation>Examples: %1</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Senha do servidor</source>
        <translation>Server Password</translation>
    </message>
    <message>
        <source>Conectar como convidado</source>
        <translation>Connect as guest</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Domínio</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Esquecer a senha imediatamente</source>
        <translation>Forget the password immediately</translation>
    </message>
    <message>
        <source>Lembrar a senha até encerrar a sessão</source>
        <translation>Remember the password until you log out</translation>
    </message>
    <message>
        <source>Lembrar a senha para sempre</source>
        <translation>Remember the password forever</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações em “%1”.</source>
        <translation>The settings could not be saved in “%1”.</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Subir um nível</source>
        <translation>Up one level</translation>
    </message>
    <message>
        <source>Editar caminho</source>
        <translation>Edit path</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — com vários itens selecionados, renomeia todos de uma vez</source>
        <translation>%1 — with several items selected, renames them all at once</translation>
    </message>
    <message>
        <source>há um ponto de montagem em “%1”</source>
        <translation>there is a mount point at “%1”</translation>
    </message>
    <message>
        <source>%1, novo nome: %2</source>
        <translation>%1, new name: %2</translation>
    </message>
    <message>
        <source>smb://servidor/pasta</source>
        <translation>smb://server/folder</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>smb://192.168.1.20/compartilhado (Windows/NAS) · afp://servidor.local · nfs://servidor/exportacao · https://webdav.example.com/arquivos</source>
        <translation>smb://192.168.1.20/shared (Windows/NAS) · afp://server.local · nfs://server/export · https://webdav.example.com/files</translation>
    </message>
    <message>
        <source>Barra lateral</source>
        <translation>Sidebar</translation>
    </message>
    <message>
        <source>Abas</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Item anterior</source>
        <translation>Previous item</translation>
    </message>
    <message>
        <source>Próximo item</source>
        <translation>Next item</translation>
    </message>
    <message>
        <source>Carregando imagem</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Solte para adicionar à Mesa de trabalho</source>
        <translation>Drop to add to the Desk</translation>
    </message>
    <message>
        <source>Pastas → Acesso rápido · Apps → Apps · Arquivos → Favoritos</source>
        <translation>Folders → Quick Access · Apps → Apps · Files → Favorites</translation>
    </message>
    <message>
        <source>Boa noite</source>
        <translation>Good evening</translation>
    </message>
    <message>
        <source>Bom dia</source>
        <translation>Good morning</translation>
    </message>
    <message>
        <source>Boa tarde</source>
        <translation>Good afternoon</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolagem</source>
        <translation>Scroll</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Ver todas as seções numa rolagem ou uma seção por aba</source>
        <translation>See every section in one scroll or one section per tab</translation>
    </message>
    <message>
        <source>Crie uma seção sua e arraste arquivos, pastas e apps para ela</source>
        <translation>Make a section of your own and drag files, folders and apps into it</translation>
    </message>
    <message>
        <source>Clique duplo para renomear · arraste para reordenar · solte itens aqui</source>
        <translation>Double-click to rename · drag to reorder · drop items here</translation>
    </message>
    <message>
        <source>Todas as seções</source>
        <translation>All sections</translation>
    </message>
    <message>
        <source>Renomear seção</source>
        <translation>Rename Section</translation>
    </message>
    <message>
        <source>Nova seção depois desta</source>
        <translation>New Section After This One</translation>
    </message>
    <message>
        <source>Excluir seção</source>
        <translation>Delete Section</translation>
    </message>
    <message>
        <source>Seções</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Tudo</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Nome da seção</source>
        <translation>Section name</translation>
    </message>
    <message>
        <source>Arraste para mudar a ordem das seções</source>
        <translation>Drag to change the order of the sections</translation>
    </message>
    <message>
        <source>Clique duplo para renomear</source>
        <translation>Double-click to rename</translation>
    </message>
    <message>
        <source>Voltar ao nome original (%1)</source>
        <translation>Back to the Original Name (%1)</translation>
    </message>
    <message>
        <source>Nova seção abaixo</source>
        <translation>New Section Below</translation>
    </message>
    <message>
        <source>Excluir seção…</source>
        <translation>Delete Section…</translation>
    </message>
    <message>
        <source>Excluir a seção “%1”?</source>
        <translation>Delete the section “%1”?</translation>
    </message>
    <message>
        <source>Analisar…</source>
        <translation>Analyse…</translation>
    </message>
    <message>
        <source>Analisar novamente</source>
        <translation>Analyse Again</translation>
    </message>
    <message>
        <source>Analisado %1</source>
        <translation>Analysed %1</translation>
    </message>
    <message>
        <source>Analisar este disco</source>
        <translation>Analyse This Disk</translation>
    </message>
    <message>
        <source>Pasta atual (%1)</source>
        <translation>Current Folder (%1)</translation>
    </message>
    <message>
        <source>Disco inteiro: %1</source>
        <translation>Whole Disk: %1</translation>
    </message>
    <message>
        <source>Escolher pasta…</source>
        <translation>Choose Folder…</translation>
    </message>
    <message>
        <source>Escolher pasta</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>Analisar</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Mover %1 itens para a Lixeira</source>
        <translation>Move %1 Items to the Trash</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 (%2) vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 (%2) will go to the Trash. The space is only really freed when the Trash is emptied. You can undo this with Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 will go to the Trash. The space is only really freed when the Trash is emptied. You can undo this with Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>o disco inteiro</source>
        <translation>the whole disk</translation>
    </message>
    <message>
        <source>agora</source>
        <translation>just now</translation>
    </message>
    <message>
        <source>há %1 minuto</source>
        <translation>%1 minute ago</translation>
    </message>
    <message>
        <source>há %1 minutos</source>
        <translation>%1 minutes ago</translation>
    </message>
    <message>
        <source>há %1 hora</source>
        <translation>%1 hour ago</translation>
    </message>
    <message>
        <source>há %1 horas</source>
        <translation>%1 hours ago</translation>
    </message>
    <message>
        <source>ontem</source>
        <translation>yesterday</translation>
    </message>
    <message>
        <source>há %1 dia</source>
        <translation>%1 day ago</translation>
    </message>
    <message>
        <source>há %1 dias</source>
        <translation>%1 days ago</translation>
    </message>
    <message>
        <source>há %1 semana</source>
        <translation>%1 week ago</translation>
    </message>
    <message>
        <source>há %1 semanas</source>
        <translation>%1 weeks ago</translation>
    </message>
    <message>
        <source>há %1 mês</source>
        <translation>%1 month ago</translation>
    </message>
    <message>
        <source>há %1 meses</source>
        <translation>%1 months ago</translation>
    </message>
    <message>
        <source>há %1 ano</source>
        <translation>%1 year ago</translation>
    </message>
    <message>
        <source>há %1 anos</source>
        <translation>%1 years ago</translation>
    </message>
    <message>
        <source>Outros itens menores (%1 arquivos)</source>
        <translation>Other smaller items (%1 files)</translation>
    </message>
    <message>
        <source>%1 arq.</source>
        <translation>%1 files</translation>
    </message>
    <message>
        <source>Por tipo</source>
        <translation>By Kind</translation>
    </message>
    <message>
        <source>Gráfico por tipo</source>
        <translation>Chart by kind</translation>
    </message>
    <message>
        <source>no total</source>
        <translation>in total</translation>
    </message>
    <message>
        <source>Descubra o que ocupa espaço</source>
        <translation>Find Out What Takes Up Space</translation>
    </message>
    <message>
        <source>Escolha um disco acima ou uma pasta em “Analisar…”.</source>
        <translation>Choose a disk above or a folder in “Analyse…”.</translation>
    </message>
    <message>
        <source>Analisar a pasta pessoal</source>
        <translation>Analyse the Home Folder</translation>
    </message>
    <message>
        <source>Análise em %1 s. Tamanhos = espaço ocupado no disco.</source>
        <translation>Analysed in %1 s. Sizes = space taken on disk.</translation>
    </message>
    <message>
        <source>Itens da pasta</source>
        <translation>Folder items</translation>
    </message>
    <message>
        <source>%1 — %2 arquivos</source>
        <translation>%1 — %2 files</translation>
    </message>
    <message>
        <source>Mostrar a pasta em nova aba</source>
        <translation>Show the Folder in a New Tab</translation>
    </message>
    <message>
        <source>Mover para a Lixeira…</source>
        <translation>Move to Trash…</translation>
    </message>
    <message>
        <source>Maiores arquivos</source>
        <translation>Largest Files</translation>
    </message>
    <message>
        <source>Mostrar menos</source>
        <translation>Show Less</translation>
    </message>
    <message>
        <source>Mostrar mais</source>
        <translation>Show More</translation>
    </message>
    <message>
        <source>%1 arquivos — %2</source>
        <translation>%1 files — %2</translation>
    </message>
    <message>
        <source>Analisando %1…</source>
        <translation>Analysing %1…</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Atualizando a análise… %1</source>
        <translation>Updating the analysis… %1</translation>
    </message>
    <message>
        <source>Mover para a Lixeira (Ctrl+Delete)</source>
        <translation>Move to Trash (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Limpar seleção (Esc)</source>
        <translation>Clear Selection (Esc)</translation>
    </message>
    <message>
        <source>%1 pasta(s) do sistema ou de outros usuários não puderam ser lidas por falta de permissão e não entram nos totais.</source>
        <translation>%1 folder(s) of the system or of other users could not be read for lack of permission and are not in the totals.</translation>
    </message>
    <message>
        <source>Ver quais pastas</source>
        <translation>Show which folders</translation>
    </message>
    <message>
        <source>Clique para analisar o disco inteiro</source>
        <translation>Click to analyse the whole disk</translation>
    </message>
    <message>
        <source>Detalhes do disco: marca, modelo, saúde, partições e swap</source>
        <translation>Disk details: brand, model, health, partitions and swap</translation>
    </message>
    <message>
        <source>%1 livres de %2</source>
        <translation>%1 free of %2</translation>
    </message>
    <message>
        <source>Arraste arquivos para cá para tê-los sempre à mão.</source>
        <translation>Drag files here to keep them at hand.</translation>
    </message>
    <message>
        <source>Os arquivos que você abrir aparecerão aqui.</source>
        <translation>The files you open will show here.</translation>
    </message>
    <message>
        <source>Livre no contêiner: %1</source>
        <translation>Free in container: %1</translation>
    </message>
    <message>
        <source>Arquivos de swap (%1, %2)</source>
        <translation>Swap files (%1, %2)</translation>
    </message>
    <message>
        <source>Disco físico</source>
        <translation>Physical Disk</translation>
    </message>
    <message>
        <source>Partições — %1</source>
        <translation>Partitions — %1</translation>
    </message>
    <message>
        <source>Swap (memória virtual)</source>
        <translation>Swap (Virtual Memory)</translation>
    </message>
    <message>
        <source>Atividade</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Detalhes do disco</source>
        <translation>Disk Details</translation>
    </message>
    <message>
        <source>Lendo informações do disco…</source>
        <translation>Reading disk information…</translation>
    </message>
    <message>
        <source>&amp;Refazer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Nova janela</source>
        <translation>&amp;New Window</translation>
    </message>
    <message>
        <source>Nova &amp;aba</source>
        <translation>New &amp;Tab</translation>
    </message>
    <message>
        <source>&amp;Fechar aba</source>
        <translation>&amp;Close Tab</translation>
    </message>
    <message>
        <source>&amp;Próxima aba</source>
        <translation>Ne&amp;xt Tab</translation>
    </message>
    <message>
        <source>Aba an&amp;terior</source>
        <translation>&amp;Previous Tab</translation>
    </message>
    <message>
        <source>&amp;Conectar a servidor…</source>
        <translation>Connect to &amp;Server…</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Configurações…</source>
        <translation>&amp;Settings…</translation>
    </message>
    <message>
        <source>&amp;Permissões do Quillbrook…</source>
        <translation>Quillbrook &amp;Permissions…</translation>
    </message>
    <message>
        <source>&amp;Site do Quillbrook</source>
        <translation>Quillbrook &amp;Website</translation>
    </message>
    <message>
        <source>&amp;Verificar atualizações…</source>
        <translation>Check for &amp;Updates…</translation>
    </message>
    <message>
        <source>S&amp;obre o Quillbrook</source>
        <translation>&amp;About Quillbrook</translation>
    </message>
    <message>
        <source>Só a seção sai da Mesa de trabalho. Os arquivos, pastas e apps continuam onde estão.</source>
        <translation>Only the section leaves the Desk. The files, folders and apps stay where they are.</translation>
    </message>
    <message>
        <source>Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção.</source>
        <translation>Drag files, folders or apps here — from anywhere or from another section.</translation>
    </message>
    <message>
        <source>Detalhes do disco — %1</source>
        <translation>Disk Details — %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Uso total</source>
        <translation>Total Use</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Ocioso</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>Processes</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Processos e threads aparecem depois de abrir a aba Processos uma vez.</source>
        <translation>Processes and threads appear after the Processes tab has been opened once.</translation>
    </message>
    <message>
        <source>%1 núcleos — uso nos últimos 90 segundos</source>
        <translation>%1 cores — use over the last 90 seconds</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Conectada</source>
        <translation>Wired</translation>
    </message>
    <message>
        <source>Comprimida</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>Arquivos em cache</source>
        <translation>Cached Files</translation>
    </message>
    <message>
        <source>Swap usado</source>
        <translation>Swap Used</translation>
    </message>
    <message>
        <source>A memória está apertada: o sistema está comprimindo e usando o disco (swap). Feche apps que não está usando — veja quem mais consome na aba Processos, ordenando por Memória.</source>
        <translation>Memory is tight: the system is compressing and using the disk (swap). Quit apps you are not using — see which use the most in the Processes tab, sorted by Memory.</translation>
    </message>
    <message>
        <source>%1 em uso de %2</source>
        <translation>%1 in use of %2</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Leitura e gravação de todos os discos</source>
        <translation>Reads and writes of all disks</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Gravação</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Ver o que ocupa espaço</source>
        <translation>See What Takes Up Space</translation>
    </message>
    <message>
        <source>Rede</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Todas as conexões (Wi-Fi, cabo, VPN)</source>
        <translation>All connections (Wi-Fi, cable, VPN)</translation>
    </message>
    <message>
        <source>Recebido</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Recebendo ↓</source>
        <translation>Receiving ↓</translation>
    </message>
    <message>
        <source>Enviando ↑</source>
        <translation>Sending ↑</translation>
    </message>
    <message>
        <source>Conectada (sistema)</source>
        <translation>Wired (system)</translation>
    </message>
    <message>
        <source>Desempenho</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Ligado há %1</source>
        <translation>Up for %1</translation>
    </message>
    <message>
        <source>%1 núcleos</source>
        <translation>%1 cores</translation>
    </message>
    <message>
        <source>L %1 · G %2</source>
        <translation>R %1 · W %2</translation>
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
        <translation>My Processes</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>“%1” não é um aplicativo confiável e não abre arquivos.</source>
        <translation>“%1” is not a trusted application and opens no files.</translation>
    </message>
    <message>
        <source>em %1 minuto</source>
        <translation>in %1 minute</translation>
    </message>
    <message>
        <source>em %1 minutos</source>
        <translation>in %1 minutes</translation>
    </message>
    <message>
        <source>em %1 hora</source>
        <translation>in %1 hour</translation>
    </message>
    <message>
        <source>em %1 horas</source>
        <translation>in %1 hours</translation>
    </message>
    <message>
        <source>em %1 dia</source>
        <translation>in %1 day</translation>
    </message>
    <message>
        <source>em %1 dias</source>
        <translation>in %1 days</translation>
    </message>
    <message>
        <source>em %1 semana</source>
        <translation>in %1 week</translation>
    </message>
    <message>
        <source>em %1 semanas</source>
        <translation>in %1 weeks</translation>
    </message>
    <message>
        <source>em %1 mês</source>
        <translation>in %1 month</translation>
    </message>
    <message>
        <source>em %1 meses</source>
        <translation>in %1 months</translation>
    </message>
    <message>
        <source>em %1 ano</source>
        <translation>in %1 year</translation>
    </message>
    <message>
        <source>em %1 anos</source>
        <translation>in %1 years</translation>
    </message>
    <message>
        <source>amanhã</source>
        <translation>tomorrow</translation>
    </message>
    <message>
        <source>próxima semana</source>
        <translation>next week</translation>
    </message>
    <message>
        <source>semana passada</source>
        <translation>last week</translation>
    </message>
    <message>
        <source>próximo mês</source>
        <translation>next month</translation>
    </message>
    <message>
        <source>mês passado</source>
        <translation>last month</translation>
    </message>
    <message>
        <source>próximo ano</source>
        <translation>next year</translation>
    </message>
    <message>
        <source>ano passado</source>
        <translation>last year</translation>
    </message>
    <message>
        <source>Remover dos Recentes</source>
        <translation>Remove from Recents</translation>
    </message>
    <message>
        <source>Abrir local</source>
        <translation>Open Location</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Forçar</source>
        <translation>Force Quit</translation>
    </message>
    <message>
        <source>Lendo processos…</source>
        <translation>Reading processes…</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU:</translation>
    </message>
    <message>
        <source>Memória:</source>
        <translation>Memory:</translation>
    </message>
    <message>
        <source>Caminhos de processos de outros usuários só aparecem com privilégios de administrador.</source>
        <translation>Paths of other users’ processes show only with administrator privileges.</translation>
    </message>
    <message>
        <source>Processos: %1</source>
        <translation>Processes: %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>Threads: %1</translation>
    </message>
    <message>
        <source>Forçar encerramento</source>
        <translation>Force Quit</translation>
    </message>
    <message>
        <source>Abrir local em nova aba</source>
        <translation>Open Location in New Tab</translation>
    </message>
    <message>
        <source>Forçar o encerramento?</source>
        <translation>Force quit?</translation>
    </message>
    <message>
        <source>Encerrar processo?</source>
        <translation>Quit process?</translation>
    </message>
    <message>
        <source>“%1” será fechado imediatamente. Trabalho não salvo será perdido.</source>
        <translation>“%1” will be closed at once. Unsaved work will be lost.</translation>
    </message>
    <message>
        <source>“%1” será solicitado a fechar (o app pode pedir para salvar).</source>
        <translation>“%1” will be asked to close (the app may ask to save).</translation>
    </message>
    <message>
        <source>A cópia anterior não pôde ir para a Lixeira.</source>
        <translation>The previous copy could not be moved to the Trash.</translation>
    </message>
    <message>
        <source>O arquivo baixado não confere com a atualização anunciada.</source>
        <translation>The downloaded file does not match the announced update.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações não pôde ser lida.</source>
        <translation>The update server’s answer could not be read.</translation>
    </message>
    <message>
        <source>O endereço de atualizações não usa uma conexão segura (https).</source>
        <translation>The update address does not use a secure connection (https).</translation>
    </message>
    <message>
        <source>O servidor de atualizações respondeu com o código %1.</source>
        <translation>The update server answered with code %1.</translation>
    </message>
    <message>
        <source>Não foi possível carregar o suporte de rede.</source>
        <translation>The network support could not be loaded.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações é grande demais.</source>
        <translation>The update server’s answer is too large.</translation>
    </message>
    <message>
        <source>“%1” não é um programa que possa ser aberto.</source>
        <translation>“%1” is not a program that can be opened.</translation>
    </message>
    <message>
        <source>O processo a esperar é inválido.</source>
        <translation>The process to wait for is not valid.</translation>
    </message>
    <message>
        <source>O programa que reabre o Quillbrook não pôde ser iniciado: %1</source>
        <translation>The program that reopens Quillbrook could not be started: %1</translation>
    </message>
    <message>
        <source>Remover da seção</source>
        <translation>Remove from Section</translation>
    </message>
    <message>
        <source>Remover da Mesa de trabalho</source>
        <translation>Remove from Desk</translation>
    </message>
    <message>
        <source>Remover da seção (o arquivo continua no lugar)</source>
        <translation>Remove from the section (the file stays where it is)</translation>
    </message>
    <message>
        <source>Remover desta lista</source>
        <translation>Remove from this list</translation>
    </message>
    <message>
        <source>Fixar pasta…</source>
        <translation>Pin Folder…</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Adicionar app…</source>
        <translation>Add App…</translation>
    </message>
    <message>
        <source>Privacidade dos Recentes</source>
        <translation>Recents Privacy</translation>
    </message>
    <message>
        <source>Nenhuma pasta fixada. Arraste pastas para cá ou use “Fixar pasta…”.</source>
        <translation>No pinned folders. Drag folders here or use “Pin Folder…”.</translation>
    </message>
    <message>
        <source>Arraste aplicativos da pasta Aplicativos para cá ou use “Adicionar app…”. Soltar um arquivo em cima de um app abre o arquivo com ele.</source>
        <translation>Drag applications here or use “Add App…”. Dropping a file on an app opens the file with it.</translation>
    </message>
    <message>
        <source>Os arquivos recentes aparecem depois de configurar as permissões.</source>
        <translation>Recent files appear once the permissions are set up.</translation>
    </message>
    <message>
        <source>Configurar…</source>
        <translation>Set Up…</translation>
    </message>
    <message>
        <source>Fixar</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Aplicativos (*.desktop)</source>
        <translation>Applications (*.desktop)</translation>
    </message>
    <message>
        <source>Limpar Recentes…</source>
        <translation>Clear Recents…</translation>
    </message>
    <message>
        <source>Ocultar Recentes (e parar de registrar)</source>
        <translation>Hide Recents (and stop recording)</translation>
    </message>
    <message>
        <source>Para mostrar de novo: Configurações → Geral → Privacidade</source>
        <translation>To show them again: Settings → General → Privacy</translation>
    </message>
    <message>
        <source>Limpar os Recentes?</source>
        <translation>Clear Recents?</translation>
    </message>
    <message>
        <source>A lista de arquivos usados recentemente é apagada. Nenhum arquivo é excluído.</source>
        <translation>The list of recently used files is erased. No file is deleted.</translation>
    </message>
    <message>
        <source>Limpar Recentes</source>
        <translation>Clear Recents</translation>
    </message>
    <message>
        <source>&amp;Instalar atualizações automaticamente</source>
        <translation>&amp;Install Updates Automatically</translation>
    </message>
    <message>
        <source>Mover o Quillbrook para a pasta Aplicativos?</source>
        <translation>Move Quillbrook to the Applications folder?</translation>
    </message>
    <message>
        <source>Assim ele aparece no menu de aplicativos e se atualiza sozinho. Fora da pasta Aplicativos, ele fica onde foi baixado.</source>
        <translation>It then shows in the applications menu and updates itself. Outside the Applications folder, it stays where it was downloaded.</translation>
    </message>
    <message>
        <source>Mover para Aplicativos</source>
        <translation>Move to Applications</translation>
    </message>
    <message>
        <source>Agora não</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>Não perguntar de novo</source>
        <translation>Don’t ask again</translation>
    </message>
    <message>
        <source>Não foi possível mover o Quillbrook.</source>
        <translation>Quillbrook could not be moved.</translation>
    </message>
    <message>
        <source>Copie o Quillbrook para a pasta Applications da sua pasta pessoal e abra-o de lá.</source>
        <translation>Copy Quillbrook into the Applications folder of your home folder and open it from there.</translation>
    </message>
    <message>
        <source>Você está usando a versão mais recente.</source>
        <translation>You’re up to date.</translation>
    </message>
    <message>
        <source>O Quillbrook %1 é a versão mais recente disponível.</source>
        <translation>Quillbrook %1 is the newest version available.</translation>
    </message>
    <message>
        <source>Não foi possível procurar atualizações.</source>
        <translation>Could not check for updates.</translation>
    </message>
    <message>
        <source>Não foi possível instalar a atualização.</source>
        <translation>Could not install the update.</translation>
    </message>
    <message>
        <source>Atualização do Quillbrook</source>
        <translation>Quillbrook Update</translation>
    </message>
    <message>
        <source>Uma nova versão do Quillbrook está disponível!</source>
        <translation>A new version of Quillbrook is available!</translation>
    </message>
    <message>
        <source>O Quillbrook %1 está disponível — você tem a versão %2.</source>
        <translation>Quillbrook %1 is available — you have version %2.</translation>
    </message>
    <message>
        <source>Notas da versão</source>
        <translation>Release notes</translation>
    </message>
    <message>
        <source>Instalar atualização</source>
        <translation>Install Update</translation>
    </message>
    <message>
        <source>Abrir página de download</source>
        <translation>Open Download Page</translation>
    </message>
    <message>
        <source>O Quillbrook %1 foi instalado.</source>
        <translation>Quillbrook %1 has been installed.</translation>
    </message>
    <message>
        <source>Reinicie o Quillbrook para usar a nova versão.</source>
        <translation>Restart Quillbrook to use the new version.</translation>
    </message>
    <message>
        <source>Reiniciar agora</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>Mais tarde</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Um gerenciador de arquivos com abas, feito para Linux.</source>
        <translation>A tabbed file manager, made for Linux.</translation>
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
        <translation>Developed by</translation>
    </message>
    <message>
        <source>Verificar atualizações…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>Automático — %1</source>
        <translation>Automatic — %1</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>O idioma muda depois de reabrir o Quillbrook.</source>
        <translation>The language changes after Quillbrook is reopened.</translation>
    </message>
    <message>
        <source>Reabrir agora</source>
        <translation>Reopen Now</translation>
    </message>
    <message>
        <source>Abrir novas janelas em</source>
        <translation>Open new windows in</translation>
    </message>
    <message>
        <source>Exibição padrão</source>
        <translation>Default view</translation>
    </message>
    <message>
        <source>Mostrar itens ocultos</source>
        <translation>Show hidden items</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no visualizador do Quillbrook</source>
        <translation>Open photos and videos in the Quillbrook viewer</translation>
    </message>
    <message>
        <source>Pedir confirmação antes de mover para a Lixeira</source>
        <translation>Ask before moving to the Trash</translation>
    </message>
    <message>
        <source>As mudanças valem para as próximas abas e janelas.</source>
        <translation>Changes apply to new tabs and windows.</translation>
    </message>
    <message>
        <source>Privacidade</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Mostrar arquivos recentes na Mesa de trabalho</source>
        <translation>Show recent files on the Desk</translation>
    </message>
    <message>
        <source>Desligado, o Quillbrook não mostra nem registra os arquivos que você abre.</source>
        <translation>When off, Quillbrook neither shows nor records the files you open.</translation>
    </message>
    <message>
        <source>Limpar histórico de Recentes</source>
        <translation>Clear Recents History</translation>
    </message>
    <message>
        <source>Limpo</source>
        <translation>Cleared</translation>
    </message>
    <message>
        <source>Acesso Total ao Disco</source>
        <translation>Full Disk Access</translation>
    </message>
    <message>
        <source>Necessário para ver a Lixeira, pastas protegidas do sistema e para o Uso do disco contar tudo. Depois de ativar, feche e abra o Quillbrook.</source>
        <translation>Needed to see the Trash and protected system folders, and for Disk Usage to count everything. After turning it on, close and reopen Quillbrook.</translation>
    </message>
    <message>
        <source>Abrir o assistente de permissões…</source>
        <translation>Open the Permissions Assistant…</translation>
    </message>
    <message>
        <source>Mostrar a pasta da Lixeira</source>
        <translation>Show the Trash Folder</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>Check Again</translation>
    </message>
    <message>
        <source>Bem-vindo ao Quillbrook</source>
        <translation>Welcome to Quillbrook</translation>
    </message>
    <message>
        <source>Para funcionar como um gerenciador de arquivos completo, o Quillbrook precisa de algumas permissões do sistema. Você pode mudar tudo depois em Configurações → Permissões.</source>
        <translation>To work as a complete file manager, Quillbrook needs a few permissions from the system. You can change everything later in Settings → Permissions.</translation>
    </message>
    <message>
        <source>Libera a Lixeira, as pastas protegidas e o Uso do disco completo — sem avisos pasta por pasta.</source>
        <translation>Opens up the Trash, protected folders and a complete Disk Usage — without prompts folder by folder.</translation>
    </message>
    <message>
        <source>Controlar o gerenciador de arquivos</source>
        <translation>Control the File Manager</translation>
    </message>
    <message>
        <source>Usado para “Esvaziar Lixeira” em todos os discos.</source>
        <translation>Used to “Empty Trash” on every disk.</translation>
    </message>
    <message>
        <source>Controlar o Terminal</source>
        <translation>Control the Terminal</translation>
    </message>
    <message>
        <source>Usado em “Abrir no Terminal” para deixar o nome do arquivo já digitado.</source>
        <translation>Used by “Open in Terminal” to have the file name already typed.</translation>
    </message>
    <message>
        <source>Na pasta que se abriu, a pasta **Trash** precisa ser sua e permitir leitura e escrita. Corrija as permissões dela e reabra o Quillbrook.</source>
        <translation>In the folder that opened, the **Trash** folder must be yours and allow reading and writing. Fix its permissions and reopen Quillbrook.</translation>
    </message>
    <message>
        <source>Já corrigi — reabrir o Quillbrook</source>
        <translation>Fixed It — Reopen Quillbrook</translation>
    </message>
    <message>
        <source>Pular por enquanto</source>
        <translation>Skip for Now</translation>
    </message>
    <message>
        <source>Não mostrar de novo</source>
        <translation>Don’t show again</translation>
    </message>
    <message>
        <source>Sem isso, este assistente aparece ao abrir o Quillbrook enquanto faltar o Acesso Total ao Disco</source>
        <translation>Without this, the assistant appears when Quillbrook opens as long as Full Disk Access is missing</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Permitir tudo</source>
        <translation>Allow All</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Atualizações</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>O Quillbrook não pôde ser reaberto e continua aberto.</source>
        <translation>Quillbrook could not be reopened and stays open.</translation>
    </message>
    <message>
        <source>A pasta da Lixeira não pôde ser mostrada.</source>
        <translation>The Trash folder could not be shown.</translation>
    </message>
    <message>
        <source>Instalar atualizações automaticamente</source>
        <translation>Install updates automatically</translation>
    </message>
    <message>
        <source>Verificar atualizações agora</source>
        <translation>Check for Updates Now</translation>
    </message>
    <message>
        <source>O Quillbrook procura versões novas ao abrir e a cada hora. Quando há, aparece um aviso com as novidades.</source>
        <translation>Quillbrook looks for new versions when it opens and every hour. When there is one, a notice shows what is new.</translation>
    </message>
    <message>
        <source>Esta versão do Quillbrook não procura atualizações.</source>
        <translation>This version of Quillbrook does not look for updates.</translation>
    </message>
    <message>
        <source>O anúncio da atualização não indica onde obtê-la.</source>
        <translation>The update announcement does not say where to get it.</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Buscar processo ou PID</source>
        <translation>Search process or PID</translation>
    </message>
    <message>
        <source>Quillbrook</source>
        <translation>Quillbrook</translation>
    </message>
    <message>
        <source>A nova versão abre da próxima vez que você abrir o Quillbrook.</source>
        <translation>The new version opens the next time you open Quillbrook.</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation>&amp;%1</translation>
    </message>
</context>
</TS>
