<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pt_BR">
<context>
    <name>Quillbrook</name>
    <message>
        <source>Pasta de arquivos</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Relevância</source>
        <translation>Pertinenza</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Data de modificação</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Mesa de trabalho</source>
        <translation>Piano di lavoro</translation>
    </message>
    <message>
        <source>Pasta pessoal</source>
        <translation>Cartella home</translation>
    </message>
    <message>
        <source>Última pasta aberta</source>
        <translation>Ultima cartella aperta</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Ícones extra grandes</source>
        <translation>Icone molto grandi</translation>
    </message>
    <message>
        <source>Ícones grandes</source>
        <translation>Icone grandi</translation>
    </message>
    <message>
        <source>Ícones médios</source>
        <translation>Icone medie</translation>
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
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Você não tem permissão para ver o conteúdo da pasta “%1”.</source>
        <translation>Non hai il permesso di vedere il contenuto della cartella “%1”.</translation>
    </message>
    <message>
        <source>A pasta “%1” não existe mais.</source>
        <translation>La cartella “%1” non esiste più.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a pasta “%1”: %2</source>
        <translation>Impossibile aprire la cartella “%1”: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo ZIP.</source>
        <translation>Impossibile creare l’archivio ZIP.</translation>
    </message>
    <message>
        <source>Não foi possível extrair “%1”.</source>
        <translation>Impossibile estrarre “%1”.</translation>
    </message>
    <message>
        <source>O Quillbrook não encontrou “%1”. Verifique o caminho e tente novamente.</source>
        <translation>Quillbrook non trova “%1”. Controlla il percorso e riprova.</translation>
    </message>
    <message>
        <source>Lixeira</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Uso do disco</source>
        <translation>Utilizzo del disco</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Resultados da pesquisa em %1</source>
        <translation>Risultati della ricerca in %1</translation>
    </message>
    <message>
        <source>já existe um item chamado “%1”</source>
        <translation>esiste già un elemento chiamato “%1”</translation>
    </message>
    <message>
        <source>Não foi possível criar “%1”: %2</source>
        <translation>Impossibile creare “%1”: %2</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Não foi possível renomear “%1”: %2</source>
        <translation>Impossibile rinominare “%1”: %2</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Mover para cá</source>
        <translation>Sposta qui</translation>
    </message>
    <message>
        <source>Para onde tirar “%1” da Lixeira?</source>
        <translation>Dove mettere “%1” quando esce dal cestino?</translation>
    </message>
    <message>
        <source>Para onde tirar %1 itens da Lixeira?</source>
        <translation>Dove mettere i %1 elementi quando escono dal cestino?</translation>
    </message>
    <message>
        <source>Escolha o app para abrir “%1”</source>
        <translation>Scegli l’app per aprire “%1”</translation>
    </message>
    <message>
        <source>Permitido</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>Negado</source>
        <translation>Negato</translation>
    </message>
    <message>
        <source>Ainda não pedido</source>
        <translation>Non ancora richiesto</translation>
    </message>
    <message>
        <source>Verificando…</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message>
        <source>Área de Trabalho</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Scaricati</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Músicas</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Vídeos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Compactar</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Extrair</source>
        <translation>Estrai</translation>
    </message>
    <message>
        <source>Só o nome</source>
        <translation>Solo il nome</translation>
    </message>
    <message>
        <source>Só a extensão</source>
        <translation>Solo l’estensione</translation>
    </message>
    <message>
        <source>Nome e extensão</source>
        <translation>Nome ed estensione</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>minúsculas</source>
        <translation>minuscole</translation>
    </message>
    <message>
        <source>MAIÚSCULAS</source>
        <translation>MAIUSCOLE</translation>
    </message>
    <message>
        <source>Primeira Letra Maiúscula</source>
        <translation>Iniziali Maiuscole</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… e altri %1</translation>
    </message>
    <message>
        <source>O destino “%1” já tem um item chamado:</source>
        <translation>La destinazione “%1” contiene già un elemento chiamato:</translation>
    </message>
    <message>
        <source>O destino “%1” já tem %2 itens com estes nomes:</source>
        <translation>La destinazione “%1” contiene già %2 elementi con questi nomi:</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>restam %1</source>
        <translation>%1 rimanenti</translation>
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
        <translation> - Copia</translation>
    </message>
    <message>
        <source> - Cópia (%1)</source>
        <translation> - Copia (%1)</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Não foi possível apagar “%1”: %2</source>
        <translation>Impossibile eliminare “%1”: %2</translation>
    </message>
    <message>
        <source>Não foi possível esvaziar a Lixeira: %1</source>
        <translation>Impossibile svuotare il cestino: %1</translation>
    </message>
    <message>
        <source>Operação cancelada.</source>
        <translation>Operazione annullata.</translation>
    </message>
    <message>
        <source>“%1” é um socket ou um dispositivo, que não pode ser copiado</source>
        <translation>“%1” è un socket o un dispositivo, che non può essere copiato</translation>
    </message>
    <message>
        <source>a pasta “%1” aparece dentro de si mesma</source>
        <translation>la cartella “%1” compare dentro sé stessa</translation>
    </message>
    <message>
        <source>Não foi possível copiar “%1”: %2</source>
        <translation>Impossibile copiare “%1”: %2</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1”: %2</source>
        <translation>Impossibile spostare “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” foi copiado, mas o original não pôde ser apagado: %2</source>
        <translation>“%1” è stato copiato, ma non è stato possibile rimuovere l’originale: %2</translation>
    </message>
    <message>
        <source>Não é possível mover “%1” para dentro de si mesmo.</source>
        <translation>Impossibile spostare “%1” dentro sé stesso.</translation>
    </message>
    <message>
        <source>Não é possível copiar “%1” para dentro de si mesmo.</source>
        <translation>Impossibile copiare “%1” dentro sé stesso.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1” por ele mesmo.</source>
        <translation>Impossibile sostituire “%1” con sé stesso.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1”, porque ele contém o item que o substituiria.</source>
        <translation>Impossibile sostituire “%1”, perché contiene l’elemento che lo sostituirebbe.</translation>
    </message>
    <message>
        <source>O item substituído “%1” ficou na Lixeira: %2</source>
        <translation>L’elemento sostituito “%1” è rimasto nel cestino: %2</translation>
    </message>
    <message>
        <source>Não foi possível tirar “%1” da Lixeira: %2</source>
        <translation>Impossibile togliere “%1” dal cestino: %2</translation>
    </message>
    <message>
        <source>Não foi possível pôr “%1” de volta: já existe um item com esse nome em “%2”.</source>
        <translation>Impossibile ripristinare “%1”: in “%2” esiste già un elemento con questo nome.</translation>
    </message>
    <message>
        <source>Movendo “%1” para %2</source>
        <translation>Spostamento di “%1” in %2</translation>
    </message>
    <message>
        <source>Copiando “%1” para %2</source>
        <translation>Copia di “%1” in %2</translation>
    </message>
    <message>
        <source>Movendo “%1” para a Lixeira</source>
        <translation>Spostamento di “%1” nel cestino</translation>
    </message>
    <message>
        <source>Movendo %1 itens para a Lixeira</source>
        <translation>Spostamento di %1 elementi nel cestino</translation>
    </message>
    <message>
        <source>%1 de %2 itens</source>
        <translation>%1 elementi su %2</translation>
    </message>
    <message>
        <source>Movendo %1 itens para %2</source>
        <translation>Spostamento di %1 elementi in %2</translation>
    </message>
    <message>
        <source>Copiando %1 itens para %2</source>
        <translation>Copia di %1 elementi in %2</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Não foi possível desfazer %1 completamente.</source>
        <translation>Impossibile annullare completamente %1.</translation>
    </message>
    <message>
        <source>Nenhum navegador está instalado para abrir “%1”.</source>
        <translation>Nessun browser web installato per aprire “%1”.</translation>
    </message>
    <message>
        <source>Nenhum aplicativo sabe abrir “%1”.</source>
        <translation>Nessuna applicazione è in grado di aprire “%1”.</translation>
    </message>
    <message>
        <source>Não foi possível abrir “%1”: %2</source>
        <translation>Impossibile aprire “%1”: %2</translation>
    </message>
    <message>
        <source>O aplicativo “%1” não foi encontrado.</source>
        <translation>Applicazione “%1” non trovata.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode ficar vazio.</source>
        <translation>Il nome del file non può essere vuoto.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere /</source>
        <translation>Il nome del file non può contenere il carattere /</translation>
    </message>
    <message>
        <source>“%1” não pode ser usado como nome de arquivo.</source>
        <translation>“%1” non può essere usato come nome di file.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere nulo.</source>
        <translation>Il nome del file non può contenere il carattere nullo.</translation>
    </message>
    <message>
        <source>O nome do arquivo é longo demais.</source>
        <translation>Il nome del file è troppo lungo.</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Não foi possível abrir o terminal.</source>
        <translation>Impossibile aprire il terminale.</translation>
    </message>
    <message>
        <source>Nenhum emulador de terminal foi encontrado.</source>
        <translation>Nessun emulatore di terminale trovato.</translation>
    </message>
    <message>
        <source>Não foi possível preparar o terminal: %1</source>
        <translation>Impossibile preparare il terminale: %1</translation>
    </message>
    <message>
        <source>a pasta %1 não pertence ao usuário</source>
        <translation>la cartella %1 non appartiene all’utente</translation>
    </message>
    <message>
        <source>não há pasta de execução do usuário</source>
        <translation>non esiste una cartella di runtime dell’utente</translation>
    </message>
    <message>
        <source>“%1” já está na Lixeira.</source>
        <translation>“%1” è già nel cestino.</translation>
    </message>
    <message>
        <source>“%1” faz parte da Lixeira e não pode ir para ela.</source>
        <translation>“%1” fa parte del cestino e non può esservi spostato.</translation>
    </message>
    <message>
        <source>O volume de “%1” não tem uma Lixeira que o Quillbrook possa usar.</source>
        <translation>Il volume di “%1” non ha un cestino che Quillbrook possa usare.</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1” para a Lixeira: %2</source>
        <translation>Impossibile spostare “%1” nel cestino: %2</translation>
    </message>
    <message>
        <source>; ficou como “%1”</source>
        <translation>; ora si chiama “%1”</translation>
    </message>
    <message>
        <source>Fotos e imagens</source>
        <translation>Foto e immagini</translation>
    </message>
    <message>
        <source>Músicas e áudio</source>
        <translation>Musica e audio</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Compactados e instaladores</source>
        <translation>Archivi e programmi di installazione</translation>
    </message>
    <message>
        <source>Desenvolvimento</source>
        <translation>Sviluppo</translation>
    </message>
    <message>
        <source>Caches e temporários</source>
        <translation>Cache e file temporanei</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Não foi possível analisar “%1”: %2</source>
        <translation>Impossibile analizzare “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” é um volume e não pode ir para a Lixeira.</source>
        <translation>“%1” è un volume e non può essere spostato nel cestino.</translation>
    </message>
    <message>
        <source>A pasta pessoal não pode ir para a Lixeira.</source>
        <translation>La cartella home non può essere spostata nel cestino.</translation>
    </message>
    <message>
        <source>“%1” é a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>“%1” è la cartella in analisi e non può essere spostata nel cestino.</translation>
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
        <translation>Nessun programma con cui condividere i file.</translation>
    </message>
    <message>
        <source>Não foi possível compartilhar: %1</source>
        <translation>Impossibile condividere: %1</translation>
    </message>
    <message>
        <source>Permita que o Quillbrook veja a Lixeira</source>
        <translation>Consenti a Quillbrook di vedere il cestino</translation>
    </message>
    <message>
        <source>Clique em Permitir para que o Quillbrook leia a Lixeira. Se a pasta da Lixeira estiver com permissões erradas, abra a pasta que a contém e corrija-as.</source>
        <translation>Fai clic su Consenti perché Quillbrook possa leggere il cestino. Se la cartella del cestino ha permessi errati, apri la cartella che la contiene e correggili.</translation>
    </message>
    <message>
        <source>Permitir</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Abrir a pasta da Lixeira…</source>
        <translation>Apri la cartella del cestino…</translation>
    </message>
    <message>
        <source>Para ver a Lixeira, o Quillbrook precisa de permissão</source>
        <translation>Quillbrook ha bisogno del permesso per vedere il cestino</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta pasta</source>
        <translation>Impossibile aprire questa cartella</translation>
    </message>
    <message>
        <source>As permissões desta pasta não deixam sua conta ver o que ela contém. Quem é dono dela (ou o administrador do sistema) pode liberar o acesso.</source>
        <translation>I permessi di questa cartella non consentono al tuo account di vederne il contenuto. Il proprietario (o l’amministratore di sistema) può darti l’accesso.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira…</source>
        <translation>Svuota il cestino…</translation>
    </message>
    <message>
        <source>Pesquisando…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>A Lixeira está vazia.</source>
        <translation>Il cestino è vuoto.</translation>
    </message>
    <message>
        <source>Esta pasta está vazia.</source>
        <translation>Questa cartella è vuota.</translation>
    </message>
    <message>
        <source>Nenhum item corresponde à pesquisa.</source>
        <translation>Nessun elemento corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>Verifique a ortografia ou tente outros filtros.</source>
        <translation>Controlla l’ortografia o prova altri filtri.</translation>
    </message>
    <message>
        <source>Tente ativar “Todas as subpastas” em Opções de pesquisa.</source>
        <translation>Prova ad attivare “Tutte le sottocartelle” in Opzioni di ricerca.</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Nova pasta</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Documento de texto</source>
        <translation>Documento di testo</translation>
    </message>
    <message>
        <source>Novo Documento de Texto</source>
        <translation>Nuovo documento di testo</translation>
    </message>
    <message>
        <source>Copiar caminho</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Abrir no Terminal</source>
        <translation>Apri nel terminale</translation>
    </message>
    <message>
        <source>Analisar uso do disco desta pasta</source>
        <translation>Analizza l’utilizzo del disco di questa cartella</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Mostrar na pasta</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Tirar da Lixeira…</source>
        <translation>Ripristina…</translation>
    </message>
    <message>
        <source>Abrir em nova aba</source>
        <translation>Apri in una nuova scheda</translation>
    </message>
    <message>
        <source>Analisar uso do disco</source>
        <translation>Analizza l’utilizzo del disco</translation>
    </message>
    <message>
        <source>Abrir local do arquivo</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <source>Abrir no visualizador</source>
        <translation>Apri nel visualizzatore</translation>
    </message>
    <message>
        <source>Abrir com</source>
        <translation>Apri con</translation>
    </message>
    <message>
        <source>Visualização Rápida</source>
        <translation>Anteprima rapida</translation>
    </message>
    <message>
        <source>Desafixar do Acesso rápido</source>
        <translation>Rimuovi da Accesso rapido</translation>
    </message>
    <message>
        <source>Fixar no Acesso rápido</source>
        <translation>Fissa in Accesso rapido</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Renomear %1 itens…</source>
        <translation>Rinomina %1 elementi…</translation>
    </message>
    <message>
        <source>Remover dos Favoritos</source>
        <translation>Rimuovi dai Preferiti</translation>
    </message>
    <message>
        <source>Adicionar aos Favoritos</source>
        <translation>Aggiungi ai Preferiti</translation>
    </message>
    <message>
        <source>Compartilhar</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Compactar para arquivo ZIP</source>
        <translation>Comprimi in archivio ZIP</translation>
    </message>
    <message>
        <source>Extrair tudo</source>
        <translation>Estrai tutto</translation>
    </message>
    <message>
        <source>%1 (padrão)</source>
        <translation>%1 (predefinita)</translation>
    </message>
    <message>
        <source>Outro…</source>
        <translation>Altra…</translation>
    </message>
    <message>
        <source>Escolha o aplicativo para abrir “%1”:</source>
        <translation>Scegli l’applicazione per aprire “%1”:</translation>
    </message>
    <message>
        <source>o app</source>
        <translation>l’app</translation>
    </message>
    <message>
        <source>Não foi possível encerrar “%1”.</source>
        <translation>Impossibile chiudere “%1”.</translation>
    </message>
    <message>
        <source>Este processo pertence a outro usuário ou ao sistema, e o Quillbrook não tem permissão para encerrá-lo.</source>
        <translation>Questo processo appartiene a un altro utente o al sistema e Quillbrook non ha il permesso di terminarlo.</translation>
    </message>
    <message>
        <source>Não foi possível encerrar o processo %1: %2.</source>
        <translation>Impossibile terminare il processo %1: %2.</translation>
    </message>
    <message>
        <source>“%1” contém a pasta pessoal ou a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>“%1” contiene la cartella home o la cartella in analisi e non può essere spostato nel cestino.</translation>
    </message>
    <message>
        <source>Não há espaço livre suficiente para extrair “%1”.</source>
        <translation>Spazio libero insufficiente per estrarre “%1”.</translation>
    </message>
    <message>
        <source>“%1” não é um arquivo comum. O Quillbrook começou com as configurações padrão.</source>
        <translation>“%1” non è un file normale. Quillbrook è stato avviato con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>Não foi possível ler as configurações. O arquivo antigo foi guardado como “%1”.</source>
        <translation>Impossibile leggere le impostazioni. Il vecchio file è stato conservato come “%1”.</translation>
    </message>
    <message>
        <source>Crítica</source>
        <translation>Critica</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Tamanho atual</source>
        <translation>Dimensione attuale</translation>
    </message>
    <message>
        <source>Em uso</source>
        <translation>In uso</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Criptografado</source>
        <translation>Cifrato</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Onde fica</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Pressão de memória</source>
        <translation>Pressione della memoria</translation>
    </message>
    <message>
        <source>Lido desde que ligou</source>
        <translation>Letti dall’avvio</translation>
    </message>
    <message>
        <source>Gravado desde que ligou</source>
        <translation>Scritti dall’avvio</translation>
    </message>
    <message>
        <source>Ligado há</source>
        <translation>Acceso da</translation>
    </message>
    <message>
        <source>Disco %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Ativado</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Link PCIe</source>
        <translation>Collegamento PCIe</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>SSD (estado sólido)</source>
        <translation>SSD (stato solido)</translation>
    </message>
    <message>
        <source>HD (disco rígido)</source>
        <translation>HDD (disco rigido)</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Externo</source>
        <translation>Esterno</translation>
    </message>
    <message>
        <source>Interno</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Saúde (SMART)</source>
        <translation>Salute (SMART)</translation>
    </message>
    <message>
        <source>Tamanho físico</source>
        <translation>Dimensione fisica</translation>
    </message>
    <message>
        <source>Tamanho do bloco</source>
        <translation>Dimensione del blocco</translation>
    </message>
    <message>
        <source>Removível</source>
        <translation>Rimovibile</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identificatore</translation>
    </message>
    <message>
        <source>Cartão de memória (SD/MMC)</source>
        <translation>Scheda di memoria (SD/MMC)</translation>
    </message>
    <message>
        <source>Virtio (máquina virtual)</source>
        <translation>Virtio (macchina virtuale)</translation>
    </message>
    <message>
        <source>Imagem de disco</source>
        <translation>Immagine disco</translation>
    </message>
    <message>
        <source>OK — verificado</source>
        <translation>OK — verificato</translation>
    </message>
    <message>
        <source>⚠️ Falhando — faça backup agora</source>
        <translation>⚠️ Guasto imminente — fai subito un backup</translation>
    </message>
    <message>
        <source>Não informado por este disco</source>
        <translation>Non indicato da questo disco</translation>
    </message>
    <message>
        <source>EFI (inicialização)</source>
        <translation>EFI (avvio)</translation>
    </message>
    <message>
        <source>Windows (NTFS/exFAT/FAT)</source>
        <translation>Windows (NTFS/exFAT/FAT)</translation>
    </message>
    <message>
        <source>Sistema (Linux)</source>
        <translation>Sistema (Linux)</translation>
    </message>
    <message>
        <source>Dados (seus arquivos e apps)</source>
        <translation>Dati (i tuoi file e app)</translation>
    </message>
    <message>
        <source>Pré-inicialização</source>
        <translation>Pre-avvio</translation>
    </message>
    <message>
        <source>Memória virtual (swap)</source>
        <translation>Memoria virtuale (swap)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Montado em</source>
        <translation>Montato su</translation>
    </message>
    <message>
        <source>Sistema de arquivos</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Capacità</translation>
    </message>
    <message>
        <source>Usado</source>
        <translation>Usato</translation>
    </message>
    <message>
        <source>Criptografia</source>
        <translation>Cifratura</translation>
    </message>
    <message>
        <source>Ativada</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>Protezione</translation>
    </message>
    <message>
        <source>Somente leitura</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 g %2 h</translation>
    </message>
    <message>
        <source>“%1” será apagado para sempre. Não dá para desfazer.</source>
        <translation>“%1” verrà eliminato per sempre. L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>%1 itens serão apagados para sempre. Não dá para desfazer.</source>
        <translation>%1 elementi verranno eliminati per sempre. L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>“%1” vai para a Lixeira.</source>
        <translation>“%1” andrà nel cestino.</translation>
    </message>
    <message>
        <source>%1 itens vão para a Lixeira.</source>
        <translation>%1 elementi andranno nel cestino.</translation>
    </message>
    <message>
        <source>%1

Os arquivos substituídos vão para a Lixeira.</source>
        <translation>%1

I file sostituiti vanno nel cestino.</translation>
    </message>
    <message>
        <source>Permissões do Quillbrook</source>
        <translation>Permessi di Quillbrook</translation>
    </message>
    <message>
        <source>Sobre o Quillbrook</source>
        <translation>Informazioni su Quillbrook</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Este computador</source>
        <translation>Questo computer</translation>
    </message>
    <message>
        <source>Acesso rápido</source>
        <translation>Accesso rapido</translation>
    </message>
    <message>
        <source>Detalhes do disco…</source>
        <translation>Dettagli del disco…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Substituir ou ignorar arquivos</source>
        <translation>Sostituisci o salta i file</translation>
    </message>
    <message>
        <source>Substituir os arquivos no destino</source>
        <translation>Sostituisci i file nella destinazione</translation>
    </message>
    <message>
        <source>Ignorar estes arquivos</source>
        <translation>Salta questi file</translation>
    </message>
    <message>
        <source>Manter ambos (renomear os novos)</source>
        <translation>Mantieni entrambi (rinomina i nuovi)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Esvaziar a Lixeira?</source>
        <translation>Svuotare il cestino?</translation>
    </message>
    <message>
        <source>Todos os itens da Lixeira serão apagados para sempre. Não dá para desfazer.</source>
        <translation>Tutti gli elementi nel cestino verranno eliminati per sempre. L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira</source>
        <translation>Svuota il cestino</translation>
    </message>
    <message>
        <source>Excluir permanentemente?</source>
        <translation>Eliminare definitivamente?</translation>
    </message>
    <message>
        <source>Excluir permanentemente</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>Mover para a Lixeira?</source>
        <translation>Spostare nel cestino?</translation>
    </message>
    <message>
        <source>Mover para a Lixeira</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Nova aba</source>
        <translation>Nuova scheda</translation>
    </message>
    <message>
        <source>Duplicar aba</source>
        <translation>Duplica scheda</translation>
    </message>
    <message>
        <source>Fechar aba</source>
        <translation>Chiudi scheda</translation>
    </message>
    <message>
        <source>Fechar outras abas</source>
        <translation>Chiudi le altre schede</translation>
    </message>
    <message>
        <source>Conectar a servidor…</source>
        <translation>Connetti a un server…</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Abrir a barra de menus</source>
        <translation>Apri la barra dei menu</translation>
    </message>
    <message>
        <source>Abrir o menu de contexto</source>
        <translation>Apri il menu contestuale</translation>
    </message>
    <message>
        <source>%1 (sem contar pastas)</source>
        <translation>%1 (cartelle escluse)</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Criado</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Tela cheia</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Não foi possível reproduzir este arquivo.</source>
        <translation>Impossibile riprodurre questo file.</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Fechar o visualizador (Esc)</source>
        <translation>Chiudi il visualizzatore (Esc)</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Diminuir zoom (−)</source>
        <translation>Riduci zoom (−)</translation>
    </message>
    <message>
        <source>Ajustar à janela (0)</source>
        <translation>Adatta alla finestra (0)</translation>
    </message>
    <message>
        <source>Aumentar zoom (+)</source>
        <translation>Aumenta zoom (+)</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar miniaturas</source>
        <translation>Mostra o nascondi le miniature</translation>
    </message>
    <message>
        <source>Abrir no app padrão</source>
        <translation>Apri nell’app predefinita</translation>
    </message>
    <message>
        <source>Excluir (vai para a Lixeira)</source>
        <translation>Elimina (va nel cestino)</translation>
    </message>
    <message>
        <source>Selecione um arquivo para visualizar.</source>
        <translation>Seleziona un file per l’anteprima.</translation>
    </message>
    <message>
        <source>%1 itens selecionados</source>
        <translation>%1 elementi selezionati</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta imagem</source>
        <translation>Impossibile aprire questa immagine</translation>
    </message>
    <message>
        <source>Expressão regular inválida</source>
        <translation>Espressione regolare non valida</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nome non valido</translation>
    </message>
    <message>
        <source>Nome repetido</source>
        <translation>Nome ripetuto</translation>
    </message>
    <message>
        <source>Já existe na pasta</source>
        <translation>Esiste già nella cartella</translation>
    </message>
    <message>
        <source>Renomear %1 itens</source>
        <translation>Rinomina %1 elementi</translation>
    </message>
    <message>
        <source>Resolva os conflitos em vermelho para continuar.</source>
        <translation>Risolvi i conflitti in rosso per continuare.</translation>
    </message>
    <message>
        <source>%1 de %2 itens serão renomeados. Dá para desfazer com Ctrl+Z.</source>
        <translation>Verranno rinominati %1 elementi su %2. Puoi annullare con Ctrl+Z.</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>Calcolo in corso…</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) …</source>
        <translation>%1 (%2 byte) …</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 byte)</translation>
    </message>
    <message>
        <source>%1 arquivo(s), %2 pasta(s)</source>
        <translation>%1 file, %2 cartella/e</translation>
    </message>
    <message>
        <source>Abre com</source>
        <translation>Si apre con</translation>
    </message>
    <message>
        <source>Contém</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Criado em</source>
        <translation>Creato il</translation>
    </message>
    <message>
        <source>Modificado em</source>
        <translation>Modificato il</translation>
    </message>
    <message>
        <source>Acessado em</source>
        <translation>Ultimo accesso</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>Attributi</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Prévia</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Numerar em sequência</source>
        <translation>Numera in sequenza</translation>
    </message>
    <message>
        <source>ex.: Férias 2026</source>
        <translation>es.: Vacanze 2026</translation>
    </message>
    <message>
        <source>Nome base</source>
        <translation>Nome di base</translation>
    </message>
    <message>
        <source>Começar em %1</source>
        <translation>Inizia da %1</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>Sostituisci con</translation>
    </message>
    <message>
        <source>Expressão regular</source>
        <translation>Espressione regolare</translation>
    </message>
    <message>
        <source>Diferenciar maiúsculas</source>
        <translation>Distingui maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Aplicar a</source>
        <translation>Applica a</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Sufixo</source>
        <translation>Suffisso</translation>
    </message>
    <message>
        <source>Maiúsculas</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Dígitos: %1  (ex.: %2)</source>
        <translation>Cifre: %1  (es.: %2)</translation>
    </message>
    <message>
        <source>Discos</source>
        <translation>Dischi</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Recentes</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Nova seção</source>
        <translation>Nuova sezione</translation>
    </message>
    <message>
        <source>Mais de um item aparece como “%1”. Abra-o pela lista de arquivos.</source>
        <translation>Più di un elemento appare come “%1”. Aprilo dall’elenco dei file.</translation>
    </message>
    <message>
        <source>Resultados da pesquisa</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Pesquisar em %1</source>
        <translation>Cerca in %1</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Crescente</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Itens ocultos</source>
        <translation>Elementi nascosti</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no Quillbrook</source>
        <translation>Apri foto e video in Quillbrook</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Limpar seleção</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Abrir o Monitor</source>
        <translation>Apri il Monitor</translation>
    </message>
    <message>
        <source>Todas as subpastas</source>
        <translation>Tutte le sottocartelle</translation>
    </message>
    <message>
        <source>Conteúdo dos arquivos</source>
        <translation>Contenuto dei file</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Ontem</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Esta semana</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Semana passada</source>
        <translation>Settimana scorsa</translation>
    </message>
    <message>
        <source>Este mês</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Mês passado</source>
        <translation>Mese scorso</translation>
    </message>
    <message>
        <source>Este ano</source>
        <translation>Quest’anno</translation>
    </message>
    <message>
        <source>Ano passado</source>
        <translation>Anno scorso</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Arquivo compactado</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Código-fonte</source>
        <translation>Codice sorgente</translation>
    </message>
    <message>
        <source>Vazio (0 KB)</source>
        <translation>Vuoto (0 KB)</translation>
    </message>
    <message>
        <source>Minúsculo (0 – 16 KB)</source>
        <translation>Minuscolo (0 – 16 KB)</translation>
    </message>
    <message>
        <source>Pequeno (16 KB – 1 MB)</source>
        <translation>Piccolo (16 KB – 1 MB)</translation>
    </message>
    <message>
        <source>Médio (1 – 128 MB)</source>
        <translation>Medio (1 – 128 MB)</translation>
    </message>
    <message>
        <source>Grande (128 MB – 1 GB)</source>
        <translation>Grande (128 MB – 1 GB)</translation>
    </message>
    <message>
        <source>Enorme (1 – 4 GB)</source>
        <translation>Enorme (1 – 4 GB)</translation>
    </message>
    <message>
        <source>Gigantesco (&gt; 4 GB)</source>
        <translation>Gigantesco (&gt; 4 GB)</translation>
    </message>
    <message>
        <source>Como pesquisar</source>
        <translation>Come cercare</translation>
    </message>
    <message>
        <source>Velna — nome contém, sem diferenciar maiúsculas</source>
        <translation>Velna — il nome contiene, senza distinguere maiuscole/minuscole</translation>
    </message>
    <message>
        <source>&quot;Velna&quot; — exatamente assim</source>
        <translation>&quot;Velna&quot; — esattamente così</translation>
    </message>
    <message>
        <source>.pfx  ou  *.pfx — por extensão</source>
        <translation>.pfx  o  *.pfx — per estensione</translation>
    </message>
    <message>
        <source>rel*2026  foto?.jpg — curingas</source>
        <translation>rel*2026  foto?.jpg — caratteri jolly</translation>
    </message>
    <message>
        <source>contrato OR proposta — um ou outro</source>
        <translation>contratto OR proposta — l’uno o l’altro</translation>
    </message>
    <message>
        <source>contrato -rascunho — excluir palavra</source>
        <translation>contratto -bozza — escludi una parola</translation>
    </message>
    <message>
        <source>nome:  conteúdo:  ext:  tipo:  data:  tamanho:</source>
        <translation>name:  content:  ext:  type:  date:  size:</translation>
    </message>
    <message>
        <source>Parar pesquisa</source>
        <translation>Interrompi la ricerca</translation>
    </message>
    <message>
        <source>Fechar pesquisa</source>
        <translation>Chiudi la ricerca</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 elemento</translation>
    </message>
    <message>
        <source>%1 itens</source>
        <translation>%1 elementi</translation>
    </message>
    <message>
        <source>%1 (limite atingido)</source>
        <translation>%1 (limite raggiunto)</translation>
    </message>
    <message>
        <source>Pesquisando em %1 e subpastas…</source>
        <translation>Ricerca in %1 e nelle sottocartelle…</translation>
    </message>
    <message>
        <source>%1 item selecionado</source>
        <translation>%1 elemento selezionato</translation>
    </message>
    <message>
        <source>Pesquisa nesta pasta e em todas as subpastas, pelo nome e pelo conteúdo. Filtros: tipo:pdf  ext:docx  data:hoje  tamanho:&gt;10MB  -excluir</source>
        <translation>Cerca in questa cartella e in tutte le sottocartelle, per nome e per contenuto. Filtri: type:pdf  ext:docx  date:today  size:&gt;10MB  -escludi</translation>
    </message>
    <message>
        <source>Limpar pesquisa (Esc)</source>
        <translation>Cancella la ricerca (Esc)</translation>
    </message>
    <message>
        <source>Classificar</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Ver mais</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Opções de pesquisa</source>
        <translation>Opzioni di ricerca</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar o painel de detalhes e visualização</source>
        <translation>Mostra o nascondi il pannello dei dettagli e dell’anteprima</translation>
    </message>
    <message>
        <source>O servidor foi conectado, mas não tem uma pasta local para abrir.</source>
        <translation>Il server è connesso, ma non ha una cartella locale da aprire.</translation>
    </message>
    <message>
        <source>Endereço inválido. Use, por exemplo, %1</source>
        <translation>Indirizzo non valido. Usa, per esempio, %1</translation>
    </message>
    <message>
        <source>Conectar a servidor</source>
        <translation>Connetti a un server</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Exemplos: %1</source>
        <translation>Esempi: %1</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Senha do servidor</source>
        <translation>Password del server</translation>
    </message>
    <message>
        <source>Conectar como convidado</source>
        <translation>Connetti come ospite</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Domínio</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Esquecer a senha imediatamente</source>
        <translation>Dimentica subito la password</translation>
    </message>
    <message>
        <source>Lembrar a senha até encerrar a sessão</source>
        <translation>Ricorda la password fino alla fine della sessione</translation>
    </message>
    <message>
        <source>Lembrar a senha para sempre</source>
        <translation>Ricorda la password per sempre</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações em “%1”.</source>
        <translation>Impossibile salvare le impostazioni in “%1”.</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Subir um nível</source>
        <translation>Su di un livello</translation>
    </message>
    <message>
        <source>Editar caminho</source>
        <translation>Modifica percorso</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — com vários itens selecionados, renomeia todos de uma vez</source>
        <translation>%1 — con più elementi selezionati, li rinomina tutti in una volta</translation>
    </message>
    <message>
        <source>há um ponto de montagem em “%1”</source>
        <translation>c’è un punto di mount in “%1”</translation>
    </message>
    <message>
        <source>%1, novo nome: %2</source>
        <translation>%1, nuovo nome: %2</translation>
    </message>
    <message>
        <source>smb://servidor/pasta</source>
        <translation>smb://server/cartella</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>smb://192.168.1.20/compartilhado (Windows/NAS) · afp://servidor.local · nfs://servidor/exportacao · https://webdav.example.com/arquivos</source>
        <translation>smb://192.168.1.20/condivisa (Windows/NAS) · afp://server.local · nfs://server/export · https://webdav.example.com/file</translation>
    </message>
    <message>
        <source>Barra lateral</source>
        <translation>Barra laterale</translation>
    </message>
    <message>
        <source>Abas</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>Item anterior</source>
        <translation>Elemento precedente</translation>
    </message>
    <message>
        <source>Próximo item</source>
        <translation>Elemento successivo</translation>
    </message>
    <message>
        <source>Carregando imagem</source>
        <translation>Caricamento dell’immagine</translation>
    </message>
    <message>
        <source>Solte para adicionar à Mesa de trabalho</source>
        <translation>Rilascia per aggiungere al Piano di lavoro</translation>
    </message>
    <message>
        <source>Pastas → Acesso rápido · Apps → Apps · Arquivos → Favoritos</source>
        <translation>Cartelle → Accesso rapido · App → App · File → Preferiti</translation>
    </message>
    <message>
        <source>Boa noite</source>
        <translation>Buonasera</translation>
    </message>
    <message>
        <source>Bom dia</source>
        <translation>Buongiorno</translation>
    </message>
    <message>
        <source>Boa tarde</source>
        <translation>Buon pomeriggio</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolagem</source>
        <translation>Scorrimento</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Ver todas as seções numa rolagem ou uma seção por aba</source>
        <translation>Vedi tutte le sezioni in un unico scorrimento o una sezione per scheda</translation>
    </message>
    <message>
        <source>Crie uma seção sua e arraste arquivos, pastas e apps para ela</source>
        <translation>Crea una tua sezione e trascinaci file, cartelle e app</translation>
    </message>
    <message>
        <source>Clique duplo para renomear · arraste para reordenar · solte itens aqui</source>
        <translation>Doppio clic per rinominare · trascina per riordinare · rilascia qui gli elementi</translation>
    </message>
    <message>
        <source>Todas as seções</source>
        <translation>Tutte le sezioni</translation>
    </message>
    <message>
        <source>Renomear seção</source>
        <translation>Rinomina sezione</translation>
    </message>
    <message>
        <source>Nova seção depois desta</source>
        <translation>Nuova sezione dopo questa</translation>
    </message>
    <message>
        <source>Excluir seção</source>
        <translation>Elimina sezione</translation>
    </message>
    <message>
        <source>Seções</source>
        <translation>Sezioni</translation>
    </message>
    <message>
        <source>Tudo</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Nome da seção</source>
        <translation>Nome della sezione</translation>
    </message>
    <message>
        <source>Arraste para mudar a ordem das seções</source>
        <translation>Trascina per cambiare l’ordine delle sezioni</translation>
    </message>
    <message>
        <source>Clique duplo para renomear</source>
        <translation>Doppio clic per rinominare</translation>
    </message>
    <message>
        <source>Voltar ao nome original (%1)</source>
        <translation>Torna al nome originale (%1)</translation>
    </message>
    <message>
        <source>Nova seção abaixo</source>
        <translation>Nuova sezione sotto</translation>
    </message>
    <message>
        <source>Excluir seção…</source>
        <translation>Elimina sezione…</translation>
    </message>
    <message>
        <source>Excluir a seção “%1”?</source>
        <translation>Eliminare la sezione “%1”?</translation>
    </message>
    <message>
        <source>Analisar…</source>
        <translation>Analizza…</translation>
    </message>
    <message>
        <source>Analisar novamente</source>
        <translation>Analizza di nuovo</translation>
    </message>
    <message>
        <source>Analisado %1</source>
        <translation>Analizzato %1</translation>
    </message>
    <message>
        <source>Analisar este disco</source>
        <translation>Analizza questo disco</translation>
    </message>
    <message>
        <source>Pasta atual (%1)</source>
        <translation>Cartella attuale (%1)</translation>
    </message>
    <message>
        <source>Disco inteiro: %1</source>
        <translation>Disco intero: %1</translation>
    </message>
    <message>
        <source>Escolher pasta…</source>
        <translation>Scegli cartella…</translation>
    </message>
    <message>
        <source>Escolher pasta</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Analisar</source>
        <translation>Analizza</translation>
    </message>
    <message>
        <source>Mover %1 itens para a Lixeira</source>
        <translation>Sposta %1 elementi nel cestino</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 (%2) vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 (%2) andranno nel cestino. Lo spazio viene liberato davvero solo quando il cestino viene svuotato. Puoi annullare con Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 andranno nel cestino. Lo spazio viene liberato davvero solo quando il cestino viene svuotato. Puoi annullare con Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>o disco inteiro</source>
        <translation>il disco intero</translation>
    </message>
    <message>
        <source>agora</source>
        <translation>adesso</translation>
    </message>
    <message>
        <source>há %1 minuto</source>
        <translation>%1 minuto fa</translation>
    </message>
    <message>
        <source>há %1 minutos</source>
        <translation>%1 minuti fa</translation>
    </message>
    <message>
        <source>há %1 hora</source>
        <translation>%1 ora fa</translation>
    </message>
    <message>
        <source>há %1 horas</source>
        <translation>%1 ore fa</translation>
    </message>
    <message>
        <source>ontem</source>
        <translation>ieri</translation>
    </message>
    <message>
        <source>há %1 dia</source>
        <translation>%1 giorno fa</translation>
    </message>
    <message>
        <source>há %1 dias</source>
        <translation>%1 giorni fa</translation>
    </message>
    <message>
        <source>há %1 semana</source>
        <translation>%1 settimana fa</translation>
    </message>
    <message>
        <source>há %1 semanas</source>
        <translation>%1 settimane fa</translation>
    </message>
    <message>
        <source>há %1 mês</source>
        <translation>%1 mese fa</translation>
    </message>
    <message>
        <source>há %1 meses</source>
        <translation>%1 mesi fa</translation>
    </message>
    <message>
        <source>há %1 ano</source>
        <translation>%1 anno fa</translation>
    </message>
    <message>
        <source>há %1 anos</source>
        <translation>%1 anni fa</translation>
    </message>
    <message>
        <source>Outros itens menores (%1 arquivos)</source>
        <translation>Altri elementi più piccoli (%1 file)</translation>
    </message>
    <message>
        <source>%1 arq.</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <source>Por tipo</source>
        <translation>Per tipo</translation>
    </message>
    <message>
        <source>Gráfico por tipo</source>
        <translation>Grafico per tipo</translation>
    </message>
    <message>
        <source>no total</source>
        <translation>in totale</translation>
    </message>
    <message>
        <source>Descubra o que ocupa espaço</source>
        <translation>Scopri cosa occupa spazio</translation>
    </message>
    <message>
        <source>Escolha um disco acima ou uma pasta em “Analisar…”.</source>
        <translation>Scegli un disco qui sopra o una cartella in “Analizza…”.</translation>
    </message>
    <message>
        <source>Analisar a pasta pessoal</source>
        <translation>Analizza la cartella home</translation>
    </message>
    <message>
        <source>Análise em %1 s. Tamanhos = espaço ocupado no disco.</source>
        <translation>Analizzato in %1 s. Dimensioni = spazio occupato sul disco.</translation>
    </message>
    <message>
        <source>Itens da pasta</source>
        <translation>Elementi della cartella</translation>
    </message>
    <message>
        <source>%1 — %2 arquivos</source>
        <translation>%1 — %2 file</translation>
    </message>
    <message>
        <source>Mostrar a pasta em nova aba</source>
        <translation>Mostra la cartella in una nuova scheda</translation>
    </message>
    <message>
        <source>Mover para a Lixeira…</source>
        <translation>Sposta nel cestino…</translation>
    </message>
    <message>
        <source>Maiores arquivos</source>
        <translation>File più grandi</translation>
    </message>
    <message>
        <source>Mostrar menos</source>
        <translation>Mostra meno</translation>
    </message>
    <message>
        <source>Mostrar mais</source>
        <translation>Mostra altro</translation>
    </message>
    <message>
        <source>%1 arquivos — %2</source>
        <translation>%1 file — %2</translation>
    </message>
    <message>
        <source>Analisando %1…</source>
        <translation>Analisi di %1…</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Atualizando a análise… %1</source>
        <translation>Aggiornamento dell’analisi… %1</translation>
    </message>
    <message>
        <source>Mover para a Lixeira (Ctrl+Delete)</source>
        <translation>Sposta nel cestino (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Limpar seleção (Esc)</source>
        <translation>Deseleziona tutto (Esc)</translation>
    </message>
    <message>
        <source>%1 pasta(s) do sistema ou de outros usuários não puderam ser lidas por falta de permissão e não entram nos totais.</source>
        <translation>Non è stato possibile leggere %1 cartella/e del sistema o di altri utenti per mancanza di permessi; non sono incluse nei totali.</translation>
    </message>
    <message>
        <source>Ver quais pastas</source>
        <translation>Mostra quali cartelle</translation>
    </message>
    <message>
        <source>Clique para analisar o disco inteiro</source>
        <translation>Fai clic per analizzare il disco intero</translation>
    </message>
    <message>
        <source>Detalhes do disco: marca, modelo, saúde, partições e swap</source>
        <translation>Dettagli del disco: marca, modello, salute, partizioni e swap</translation>
    </message>
    <message>
        <source>%1 livres de %2</source>
        <translation>%1 liberi su %2</translation>
    </message>
    <message>
        <source>Arraste arquivos para cá para tê-los sempre à mão.</source>
        <translation>Trascina qui i file per averli sempre a portata di mano.</translation>
    </message>
    <message>
        <source>Os arquivos que você abrir aparecerão aqui.</source>
        <translation>I file che apri compariranno qui.</translation>
    </message>
    <message>
        <source>Livre no contêiner: %1</source>
        <translation>Libero nel contenitore: %1</translation>
    </message>
    <message>
        <source>Arquivos de swap (%1, %2)</source>
        <translation>File di swap (%1, %2)</translation>
    </message>
    <message>
        <source>Disco físico</source>
        <translation>Disco fisico</translation>
    </message>
    <message>
        <source>Partições — %1</source>
        <translation>Partizioni — %1</translation>
    </message>
    <message>
        <source>Swap (memória virtual)</source>
        <translation>Swap (memoria virtuale)</translation>
    </message>
    <message>
        <source>Atividade</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Detalhes do disco</source>
        <translation>Dettagli del disco</translation>
    </message>
    <message>
        <source>Lendo informações do disco…</source>
        <translation>Lettura delle informazioni del disco…</translation>
    </message>
    <message>
        <source>&amp;Refazer</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Nova janela</source>
        <translation>&amp;Nuova finestra</translation>
    </message>
    <message>
        <source>Nova &amp;aba</source>
        <translation>Nuova &amp;scheda</translation>
    </message>
    <message>
        <source>&amp;Fechar aba</source>
        <translation>&amp;Chiudi scheda</translation>
    </message>
    <message>
        <source>&amp;Próxima aba</source>
        <translation>Scheda s&amp;uccessiva</translation>
    </message>
    <message>
        <source>Aba an&amp;terior</source>
        <translation>Scheda &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;Conectar a servidor…</source>
        <translation>C&amp;onnetti a un server…</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Configurações…</source>
        <translation>&amp;Impostazioni…</translation>
    </message>
    <message>
        <source>&amp;Permissões do Quillbrook…</source>
        <translation>&amp;Permessi di Quillbrook…</translation>
    </message>
    <message>
        <source>&amp;Site do Quillbrook</source>
        <translation>Sito &amp;web di Quillbrook</translation>
    </message>
    <message>
        <source>&amp;Verificar atualizações…</source>
        <translation>Verifica &amp;aggiornamenti…</translation>
    </message>
    <message>
        <source>S&amp;obre o Quillbrook</source>
        <translation>I&amp;nformazioni su Quillbrook</translation>
    </message>
    <message>
        <source>Só a seção sai da Mesa de trabalho. Os arquivos, pastas e apps continuam onde estão.</source>
        <translation>Solo la sezione esce dal Piano di lavoro. File, cartelle e app restano dove sono.</translation>
    </message>
    <message>
        <source>Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção.</source>
        <translation>Trascina qui file, cartelle o app — da qualsiasi posizione o da un’altra sezione.</translation>
    </message>
    <message>
        <source>Detalhes do disco — %1</source>
        <translation>Dettagli del disco — %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Uso total</source>
        <translation>Utilizzo totale</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Ocioso</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>Processi</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Thread</translation>
    </message>
    <message>
        <source>Processos e threads aparecem depois de abrir a aba Processos uma vez.</source>
        <translation>Processi e thread compaiono dopo aver aperto una volta la scheda Processi.</translation>
    </message>
    <message>
        <source>%1 núcleos — uso nos últimos 90 segundos</source>
        <translation>%1 core — utilizzo negli ultimi 90 secondi</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>Composizione</translation>
    </message>
    <message>
        <source>Conectada</source>
        <translation>Residente</translation>
    </message>
    <message>
        <source>Comprimida</source>
        <translation>Compressa</translation>
    </message>
    <message>
        <source>Arquivos em cache</source>
        <translation>File in cache</translation>
    </message>
    <message>
        <source>Swap usado</source>
        <translation>Swap usato</translation>
    </message>
    <message>
        <source>A memória está apertada: o sistema está comprimindo e usando o disco (swap). Feche apps que não está usando — veja quem mais consome na aba Processos, ordenando por Memória.</source>
        <translation>La memoria scarseggia: il sistema sta comprimendo e usando il disco (swap). Chiudi le app che non usi — guarda quali consumano di più nella scheda Processi, ordinando per Memoria.</translation>
    </message>
    <message>
        <source>%1 em uso de %2</source>
        <translation>%1 in uso su %2</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Leitura e gravação de todos os discos</source>
        <translation>Letture e scritture di tutti i dischi</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Gravação</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Ver o que ocupa espaço</source>
        <translation>Vedi cosa occupa spazio</translation>
    </message>
    <message>
        <source>Rede</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Todas as conexões (Wi-Fi, cabo, VPN)</source>
        <translation>Tutte le connessioni (Wi-Fi, cavo, VPN)</translation>
    </message>
    <message>
        <source>Recebido</source>
        <translation>Ricevuti</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Inviati</translation>
    </message>
    <message>
        <source>Recebendo ↓</source>
        <translation>In ricezione ↓</translation>
    </message>
    <message>
        <source>Enviando ↑</source>
        <translation>In invio ↑</translation>
    </message>
    <message>
        <source>Conectada (sistema)</source>
        <translation>Residente (sistema)</translation>
    </message>
    <message>
        <source>Desempenho</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Ligado há %1</source>
        <translation>Acceso da %1</translation>
    </message>
    <message>
        <source>%1 núcleos</source>
        <translation>%1 core</translation>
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
        <translation>I miei processi</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>“%1” não é um aplicativo confiável e não abre arquivos.</source>
        <translation>“%1” non è un’applicazione attendibile e non apre file.</translation>
    </message>
    <message>
        <source>em %1 minuto</source>
        <translation>tra %1 minuto</translation>
    </message>
    <message>
        <source>em %1 minutos</source>
        <translation>tra %1 minuti</translation>
    </message>
    <message>
        <source>em %1 hora</source>
        <translation>tra %1 ora</translation>
    </message>
    <message>
        <source>em %1 horas</source>
        <translation>tra %1 ore</translation>
    </message>
    <message>
        <source>em %1 dia</source>
        <translation>tra %1 giorno</translation>
    </message>
    <message>
        <source>em %1 dias</source>
        <translation>tra %1 giorni</translation>
    </message>
    <message>
        <source>em %1 semana</source>
        <translation>tra %1 settimana</translation>
    </message>
    <message>
        <source>em %1 semanas</source>
        <translation>tra %1 settimane</translation>
    </message>
    <message>
        <source>em %1 mês</source>
        <translation>tra %1 mese</translation>
    </message>
    <message>
        <source>em %1 meses</source>
        <translation>tra %1 mesi</translation>
    </message>
    <message>
        <source>em %1 ano</source>
        <translation>tra %1 anno</translation>
    </message>
    <message>
        <source>em %1 anos</source>
        <translation>tra %1 anni</translation>
    </message>
    <message>
        <source>amanhã</source>
        <translation>domani</translation>
    </message>
    <message>
        <source>próxima semana</source>
        <translation>la settimana prossima</translation>
    </message>
    <message>
        <source>semana passada</source>
        <translation>la settimana scorsa</translation>
    </message>
    <message>
        <source>próximo mês</source>
        <translation>il mese prossimo</translation>
    </message>
    <message>
        <source>mês passado</source>
        <translation>il mese scorso</translation>
    </message>
    <message>
        <source>próximo ano</source>
        <translation>l’anno prossimo</translation>
    </message>
    <message>
        <source>ano passado</source>
        <translation>l’anno scorso</translation>
    </message>
    <message>
        <source>Remover dos Recentes</source>
        <translation>Rimuovi dai Recenti</translation>
    </message>
    <message>
        <source>Abrir local</source>
        <translation>Apri posizione</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Forçar</source>
        <translation>Forza</translation>
    </message>
    <message>
        <source>Lendo processos…</source>
        <translation>Lettura dei processi…</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU:</translation>
    </message>
    <message>
        <source>Memória:</source>
        <translation>Memoria:</translation>
    </message>
    <message>
        <source>Caminhos de processos de outros usuários só aparecem com privilégios de administrador.</source>
        <translation>I percorsi dei processi di altri utenti compaiono solo con i privilegi di amministratore.</translation>
    </message>
    <message>
        <source>Processos: %1</source>
        <translation>Processi: %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>Thread: %1</translation>
    </message>
    <message>
        <source>Forçar encerramento</source>
        <translation>Forza chiusura</translation>
    </message>
    <message>
        <source>Abrir local em nova aba</source>
        <translation>Apri posizione in una nuova scheda</translation>
    </message>
    <message>
        <source>Forçar o encerramento?</source>
        <translation>Forzare la chiusura?</translation>
    </message>
    <message>
        <source>Encerrar processo?</source>
        <translation>Chiudere il processo?</translation>
    </message>
    <message>
        <source>“%1” será fechado imediatamente. Trabalho não salvo será perdido.</source>
        <translation>“%1” verrà chiuso subito. Il lavoro non salvato andrà perso.</translation>
    </message>
    <message>
        <source>“%1” será solicitado a fechar (o app pode pedir para salvar).</source>
        <translation>A “%1” verrà chiesto di chiudersi (l’app potrebbe chiedere di salvare).</translation>
    </message>
    <message>
        <source>A cópia anterior não pôde ir para a Lixeira.</source>
        <translation>Non è stato possibile spostare nel cestino la copia precedente.</translation>
    </message>
    <message>
        <source>O arquivo baixado não confere com a atualização anunciada.</source>
        <translation>Il file scaricato non corrisponde all’aggiornamento annunciato.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações não pôde ser lida.</source>
        <translation>Impossibile leggere la risposta del server degli aggiornamenti.</translation>
    </message>
    <message>
        <source>O endereço de atualizações não usa uma conexão segura (https).</source>
        <translation>L’indirizzo degli aggiornamenti non usa una connessione sicura (https).</translation>
    </message>
    <message>
        <source>O servidor de atualizações respondeu com o código %1.</source>
        <translation>Il server degli aggiornamenti ha risposto con il codice %1.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações é grande demais.</source>
        <translation>La risposta del server degli aggiornamenti è troppo grande.</translation>
    </message>
    <message>
        <source>“%1” não é um programa que possa ser aberto.</source>
        <translation>“%1” non è un programma che si possa aprire.</translation>
    </message>
    <message>
        <source>O processo a esperar é inválido.</source>
        <translation>Il processo da attendere non è valido.</translation>
    </message>
    <message>
        <source>O programa que reabre o Quillbrook não pôde ser iniciado: %1</source>
        <translation>Impossibile avviare il programma che riapre Quillbrook: %1</translation>
    </message>
    <message>
        <source>Remover da seção</source>
        <translation>Rimuovi dalla sezione</translation>
    </message>
    <message>
        <source>Remover da Mesa de trabalho</source>
        <translation>Rimuovi dal Piano di lavoro</translation>
    </message>
    <message>
        <source>Remover da seção (o arquivo continua no lugar)</source>
        <translation>Rimuovi dalla sezione (il file resta al suo posto)</translation>
    </message>
    <message>
        <source>Remover desta lista</source>
        <translation>Rimuovi da questo elenco</translation>
    </message>
    <message>
        <source>Fixar pasta…</source>
        <translation>Fissa cartella…</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Adicionar app…</source>
        <translation>Aggiungi app…</translation>
    </message>
    <message>
        <source>Privacidade dos Recentes</source>
        <translation>Privacy dei Recenti</translation>
    </message>
    <message>
        <source>Nenhuma pasta fixada. Arraste pastas para cá ou use “Fixar pasta…”.</source>
        <translation>Nessuna cartella fissata. Trascina qui delle cartelle o usa “Fissa cartella…”.</translation>
    </message>
    <message>
        <source>Arraste aplicativos da pasta Aplicativos para cá ou use “Adicionar app…”. Soltar um arquivo em cima de um app abre o arquivo com ele.</source>
        <translation>Trascina qui delle applicazioni o usa “Aggiungi app…”. Rilasciando un file su un’app, il file si apre con quell’app.</translation>
    </message>
    <message>
        <source>Os arquivos recentes aparecem depois de configurar as permissões.</source>
        <translation>I file recenti compaiono dopo aver configurato i permessi.</translation>
    </message>
    <message>
        <source>Configurar…</source>
        <translation>Configura…</translation>
    </message>
    <message>
        <source>Fixar</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Aplicativos (*.desktop)</source>
        <translation>Applicazioni (*.desktop)</translation>
    </message>
    <message>
        <source>Limpar Recentes…</source>
        <translation>Cancella Recenti…</translation>
    </message>
    <message>
        <source>Ocultar Recentes (e parar de registrar)</source>
        <translation>Nascondi Recenti (e smetti di registrarli)</translation>
    </message>
    <message>
        <source>Para mostrar de novo: Configurações → Geral → Privacidade</source>
        <translation>Per mostrarli di nuovo: Impostazioni → Generali → Privacy</translation>
    </message>
    <message>
        <source>Limpar os Recentes?</source>
        <translation>Cancellare i Recenti?</translation>
    </message>
    <message>
        <source>A lista de arquivos usados recentemente é apagada. Nenhum arquivo é excluído.</source>
        <translation>L’elenco dei file usati di recente viene cancellato. Nessun file viene eliminato.</translation>
    </message>
    <message>
        <source>Limpar Recentes</source>
        <translation>Cancella Recenti</translation>
    </message>
    <message>
        <source>&amp;Instalar atualizações automaticamente</source>
        <translation>&amp;Installa automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Mover o Quillbrook para a pasta Aplicativos?</source>
        <translation>Spostare Quillbrook nella cartella Applications?</translation>
    </message>
    <message>
        <source>Assim ele aparece no menu de aplicativos e se atualiza sozinho. Fora da pasta Aplicativos, ele fica onde foi baixado.</source>
        <translation>Così compare nel menu delle applicazioni e si aggiorna da solo. Fuori dalla cartella Applications, resta dove è stato scaricato.</translation>
    </message>
    <message>
        <source>Mover para Aplicativos</source>
        <translation>Sposta in Applications</translation>
    </message>
    <message>
        <source>Agora não</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Não perguntar de novo</source>
        <translation>Non chiedere più</translation>
    </message>
    <message>
        <source>Não foi possível mover o Quillbrook.</source>
        <translation>Impossibile spostare Quillbrook.</translation>
    </message>
    <message>
        <source>Copie o Quillbrook para a pasta Applications da sua pasta pessoal e abra-o de lá.</source>
        <translation>Copia Quillbrook nella cartella Applications della tua cartella home e aprilo da lì.</translation>
    </message>
    <message>
        <source>Você está usando a versão mais recente.</source>
        <translation>Hai la versione più recente.</translation>
    </message>
    <message>
        <source>O Quillbrook %1 é a versão mais recente disponível.</source>
        <translation>Quillbrook %1 è la versione più recente disponibile.</translation>
    </message>
    <message>
        <source>Não foi possível procurar atualizações.</source>
        <translation>Impossibile verificare gli aggiornamenti.</translation>
    </message>
    <message>
        <source>Não foi possível instalar a atualização.</source>
        <translation>Impossibile installare l’aggiornamento.</translation>
    </message>
    <message>
        <source>Atualização do Quillbrook</source>
        <translation>Aggiornamento di Quillbrook</translation>
    </message>
    <message>
        <source>Uma nova versão do Quillbrook está disponível!</source>
        <translation>È disponibile una nuova versione di Quillbrook!</translation>
    </message>
    <message>
        <source>O Quillbrook %1 está disponível — você tem a versão %2.</source>
        <translation>È disponibile Quillbrook %1 — tu hai la versione %2.</translation>
    </message>
    <message>
        <source>Notas da versão</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Instalar atualização</source>
        <translation>Installa aggiornamento</translation>
    </message>
    <message>
        <source>Abrir página de download</source>
        <translation>Apri la pagina di download</translation>
    </message>
    <message>
        <source>O Quillbrook %1 foi instalado.</source>
        <translation>Quillbrook %1 è stato installato.</translation>
    </message>
    <message>
        <source>Reinicie o Quillbrook para usar a nova versão.</source>
        <translation>Riavvia Quillbrook per usare la nuova versione.</translation>
    </message>
    <message>
        <source>Reiniciar agora</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Mais tarde</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Um gerenciador de arquivos com abas, feito para Linux.</source>
        <translation>Un file manager a schede, fatto per Linux.</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Versão %1 (%2)</source>
        <translation>Versione %1 (%2)</translation>
    </message>
    <message>
        <source>Desenvolvido por</source>
        <translation>Sviluppato da</translation>
    </message>
    <message>
        <source>Verificar atualizações…</source>
        <translation>Verifica aggiornamenti…</translation>
    </message>
    <message>
        <source>Automático — %1</source>
        <translation>Automatica — %1</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>O idioma muda depois de reabrir o Quillbrook.</source>
        <translation>La lingua cambia dopo aver riaperto Quillbrook.</translation>
    </message>
    <message>
        <source>Reabrir agora</source>
        <translation>Riapri ora</translation>
    </message>
    <message>
        <source>Abrir novas janelas em</source>
        <translation>Apri le nuove finestre in</translation>
    </message>
    <message>
        <source>Exibição padrão</source>
        <translation>Vista predefinita</translation>
    </message>
    <message>
        <source>Mostrar itens ocultos</source>
        <translation>Mostra gli elementi nascosti</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no visualizador do Quillbrook</source>
        <translation>Apri foto e video nel visualizzatore di Quillbrook</translation>
    </message>
    <message>
        <source>Pedir confirmação antes de mover para a Lixeira</source>
        <translation>Chiedi conferma prima di spostare nel cestino</translation>
    </message>
    <message>
        <source>As mudanças valem para as próximas abas e janelas.</source>
        <translation>Le modifiche valgono per le nuove schede e finestre.</translation>
    </message>
    <message>
        <source>Privacidade</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Mostrar arquivos recentes na Mesa de trabalho</source>
        <translation>Mostra i file recenti nel Piano di lavoro</translation>
    </message>
    <message>
        <source>Desligado, o Quillbrook não mostra nem registra os arquivos que você abre.</source>
        <translation>Se disattivato, Quillbrook non mostra né registra i file che apri.</translation>
    </message>
    <message>
        <source>Limpar histórico de Recentes</source>
        <translation>Cancella la cronologia dei Recenti</translation>
    </message>
    <message>
        <source>Limpo</source>
        <translation>Cancellata</translation>
    </message>
    <message>
        <source>Acesso Total ao Disco</source>
        <translation>Accesso completo al disco</translation>
    </message>
    <message>
        <source>Necessário para ver a Lixeira, pastas protegidas do sistema e para o Uso do disco contar tudo. Depois de ativar, feche e abra o Quillbrook.</source>
        <translation>Necessario per vedere il cestino e le cartelle protette del sistema, e perché Utilizzo del disco conti tutto. Dopo averlo attivato, chiudi e riapri Quillbrook.</translation>
    </message>
    <message>
        <source>Abrir o assistente de permissões…</source>
        <translation>Apri l’assistente dei permessi…</translation>
    </message>
    <message>
        <source>Mostrar a pasta da Lixeira</source>
        <translation>Mostra la cartella del cestino</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>Verifica di nuovo</translation>
    </message>
    <message>
        <source>Bem-vindo ao Quillbrook</source>
        <translation>Benvenuto in Quillbrook</translation>
    </message>
    <message>
        <source>Para funcionar como um gerenciador de arquivos completo, o Quillbrook precisa de algumas permissões do sistema. Você pode mudar tudo depois em Configurações → Permissões.</source>
        <translation>Per funzionare come un file manager completo, Quillbrook ha bisogno di alcuni permessi di sistema. Puoi cambiare tutto in seguito in Impostazioni → Permessi.</translation>
    </message>
    <message>
        <source>Libera a Lixeira, as pastas protegidas e o Uso do disco completo — sem avisos pasta por pasta.</source>
        <translation>Sblocca il cestino, le cartelle protette e un Utilizzo del disco completo — senza richieste cartella per cartella.</translation>
    </message>
    <message>
        <source>Controlar o gerenciador de arquivos</source>
        <translation>Controllare il file manager</translation>
    </message>
    <message>
        <source>Usado para “Esvaziar Lixeira” em todos os discos.</source>
        <translation>Usato per “Svuota il cestino” su tutti i dischi.</translation>
    </message>
    <message>
        <source>Controlar o Terminal</source>
        <translation>Controllare il terminale</translation>
    </message>
    <message>
        <source>Usado em “Abrir no Terminal” para deixar o nome do arquivo já digitado.</source>
        <translation>Usato da “Apri nel terminale” per avere il nome del file già scritto.</translation>
    </message>
    <message>
        <source>Na pasta que se abriu, a pasta **Trash** precisa ser sua e permitir leitura e escrita. Corrija as permissões dela e reabra o Quillbrook.</source>
        <translation>Nella cartella che si è aperta, la cartella **Trash** deve essere tua e consentire lettura e scrittura. Correggi i suoi permessi e riapri Quillbrook.</translation>
    </message>
    <message>
        <source>Já corrigi — reabrir o Quillbrook</source>
        <translation>Ho corretto — riapri Quillbrook</translation>
    </message>
    <message>
        <source>Pular por enquanto</source>
        <translation>Salta per ora</translation>
    </message>
    <message>
        <source>Não mostrar de novo</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Sem isso, este assistente aparece ao abrir o Quillbrook enquanto faltar o Acesso Total ao Disco</source>
        <translation>Senza questa opzione, l’assistente compare all’apertura di Quillbrook finché manca l’Accesso completo al disco</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Permitir tudo</source>
        <translation>Consenti tutto</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Atualizações</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permessi</translation>
    </message>
    <message>
        <source>O Quillbrook não pôde ser reaberto e continua aberto.</source>
        <translation>Non è stato possibile riaprire Quillbrook, che resta aperto.</translation>
    </message>
    <message>
        <source>A pasta da Lixeira não pôde ser mostrada.</source>
        <translation>Impossibile mostrare la cartella del cestino.</translation>
    </message>
    <message>
        <source>Instalar atualizações automaticamente</source>
        <translation>Installa automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Verificar atualizações agora</source>
        <translation>Verifica aggiornamenti ora</translation>
    </message>
    <message>
        <source>O Quillbrook procura versões novas ao abrir e a cada hora. Quando há, aparece um aviso com as novidades.</source>
        <translation>Quillbrook cerca nuove versioni all’apertura e ogni ora. Quando ce n’è una, un avviso mostra le novità.</translation>
    </message>
    <message>
        <source>Esta versão do Quillbrook não procura atualizações.</source>
        <translation>Questa versione di Quillbrook non cerca aggiornamenti.</translation>
    </message>
    <message>
        <source>O anúncio da atualização não indica onde obtê-la.</source>
        <translation>L’annuncio dell’aggiornamento non indica dove ottenerlo.</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Buscar processo ou PID</source>
        <translation>Cerca processo o PID</translation>
    </message>
    <message>
        <source>Quillbrook</source>
        <translation>Quillbrook</translation>
    </message>
    <message>
        <source>A nova versão abre da próxima vez que você abrir o Quillbrook.</source>
        <translation>La nuova versione si apre la prossima volta che apri Quillbrook.</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>Não foi possível carregar o suporte de rede.</source>
        <translation>Impossibile caricare il supporto di rete.</translation>
    </message>
</context>
</TS>
