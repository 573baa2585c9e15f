<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pt_BR">
<context>
    <name>Quillbrook</name>
    <message>
        <source>Pasta de arquivos</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Relevância</source>
        <translation>Pertinence</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Data de modificação</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Mesa de trabalho</source>
        <translation>Table de travail</translation>
    </message>
    <message>
        <source>Pasta pessoal</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Última pasta aberta</source>
        <translation>Dernier dossier ouvert</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Ícones extra grandes</source>
        <translation>Très grandes icônes</translation>
    </message>
    <message>
        <source>Ícones grandes</source>
        <translation>Grandes icônes</translation>
    </message>
    <message>
        <source>Ícones médios</source>
        <translation>Icônes moyennes</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Zéro Ko</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Você não tem permissão para ver o conteúdo da pasta “%1”.</source>
        <translation>Vous n’avez pas l’autorisation de voir le contenu du dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>A pasta “%1” não existe mais.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe plus.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a pasta “%1”: %2</source>
        <translation>Impossible d’ouvrir le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo ZIP.</source>
        <translation>Impossible de créer l’archive ZIP.</translation>
    </message>
    <message>
        <source>Não foi possível extrair “%1”.</source>
        <translation>Impossible d’extraire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>O Quillbrook não encontrou “%1”. Verifique o caminho e tente novamente.</source>
        <translation>Quillbrook ne trouve pas «&#xa0;%1&#xa0;». Vérifiez le chemin et réessayez.</translation>
    </message>
    <message>
        <source>Lixeira</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Uso do disco</source>
        <translation>Utilisation du disque</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Moniteur</translation>
    </message>
    <message>
        <source>Resultados da pesquisa em %1</source>
        <translation>Résultats de la recherche dans %1</translation>
    </message>
    <message>
        <source>já existe um item chamado “%1”</source>
        <translation>un élément nommé «&#xa0;%1&#xa0;» existe déjà</translation>
    </message>
    <message>
        <source>Não foi possível criar “%1”: %2</source>
        <translation>Impossible de créer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Não foi possível renomear “%1”: %2</source>
        <translation>Impossible de renommer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Mover para cá</source>
        <translation>Déplacer ici</translation>
    </message>
    <message>
        <source>Para onde tirar “%1” da Lixeira?</source>
        <translation>Où placer «&#xa0;%1&#xa0;» en le sortant de la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Para onde tirar %1 itens da Lixeira?</source>
        <translation>Où placer les %1 éléments en les sortant de la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Escolha o app para abrir “%1”</source>
        <translation>Choisissez l’app pour ouvrir «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Permitido</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Negado</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Ainda não pedido</source>
        <translation>Pas encore demandé</translation>
    </message>
    <message>
        <source>Verificando…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Área de Trabalho</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Músicas</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Vídeos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Compactar</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>Extrair</source>
        <translation>Extraire</translation>
    </message>
    <message>
        <source>Só o nome</source>
        <translation>Nom seulement</translation>
    </message>
    <message>
        <source>Só a extensão</source>
        <translation>Extension seulement</translation>
    </message>
    <message>
        <source>Nome e extensão</source>
        <translation>Nom et extension</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>minúsculas</source>
        <translation>minuscules</translation>
    </message>
    <message>
        <source>MAIÚSCULAS</source>
        <translation>MAJUSCULES</translation>
    </message>
    <message>
        <source>Primeira Letra Maiúscula</source>
        <translation>Majuscule En Début De Mot</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>O destino “%1” já tem um item chamado:</source>
        <translation>La destination «&#xa0;%1&#xa0;» contient déjà un élément nommé&#xa0;:</translation>
    </message>
    <message>
        <source>O destino “%1” já tem %2 itens com estes nomes:</source>
        <translation>La destination «&#xa0;%1&#xa0;» contient déjà %2 éléments portant ces noms&#xa0;:</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>restam %1</source>
        <translation>encore %1</translation>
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
        <translation> - Copie</translation>
    </message>
    <message>
        <source> - Cópia (%1)</source>
        <translation> - Copie (%1)</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Não foi possível apagar “%1”: %2</source>
        <translation>Impossible de supprimer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Não foi possível esvaziar a Lixeira: %1</source>
        <translation>Impossible de vider la corbeille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Operação cancelada.</source>
        <translation>Opération annulée.</translation>
    </message>
    <message>
        <source>“%1” é um socket ou um dispositivo, que não pode ser copiado</source>
        <translation>«&#xa0;%1&#xa0;» est un socket ou un périphérique, qui ne peut pas être copié</translation>
    </message>
    <message>
        <source>a pasta “%1” aparece dentro de si mesma</source>
        <translation>le dossier «&#xa0;%1&#xa0;» apparaît à l’intérieur de lui-même</translation>
    </message>
    <message>
        <source>Não foi possível copiar “%1”: %2</source>
        <translation>Impossible de copier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1”: %2</source>
        <translation>Impossible de déplacer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>“%1” foi copiado, mas o original não pôde ser apagado: %2</source>
        <translation>«&#xa0;%1&#xa0;» a été copié, mais l’original n’a pas pu être supprimé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Não é possível mover “%1” para dentro de si mesmo.</source>
        <translation>Impossible de déplacer «&#xa0;%1&#xa0;» à l’intérieur de lui-même.</translation>
    </message>
    <message>
        <source>Não é possível copiar “%1” para dentro de si mesmo.</source>
        <translation>Impossible de copier «&#xa0;%1&#xa0;» à l’intérieur de lui-même.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1” por ele mesmo.</source>
        <translation>Impossible de remplacer «&#xa0;%1&#xa0;» par lui-même.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1”, porque ele contém o item que o substituiria.</source>
        <translation>Impossible de remplacer «&#xa0;%1&#xa0;», car il contient l’élément qui le remplacerait.</translation>
    </message>
    <message>
        <source>O item substituído “%1” ficou na Lixeira: %2</source>
        <translation>L’élément remplacé «&#xa0;%1&#xa0;» est resté dans la corbeille&#xa0;: %2</translation>
    </message>
    <message>
        <source>Não foi possível tirar “%1” da Lixeira: %2</source>
        <translation>Impossible de sortir «&#xa0;%1&#xa0;» de la corbeille&#xa0;: %2</translation>
    </message>
    <message>
        <source>Não foi possível pôr “%1” de volta: já existe um item com esse nome em “%2”.</source>
        <translation>Impossible de restaurer «&#xa0;%1&#xa0;»&#xa0;: un élément portant ce nom existe déjà dans «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Movendo “%1” para %2</source>
        <translation>Déplacement de «&#xa0;%1&#xa0;» vers %2</translation>
    </message>
    <message>
        <source>Copiando “%1” para %2</source>
        <translation>Copie de «&#xa0;%1&#xa0;» vers %2</translation>
    </message>
    <message>
        <source>Movendo “%1” para a Lixeira</source>
        <translation>Mise à la corbeille de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Movendo %1 itens para a Lixeira</source>
        <translation>Mise à la corbeille de %1 éléments</translation>
    </message>
    <message>
        <source>%1 de %2 itens</source>
        <translation>%1 éléments sur %2</translation>
    </message>
    <message>
        <source>Movendo %1 itens para %2</source>
        <translation>Déplacement de %1 éléments vers %2</translation>
    </message>
    <message>
        <source>Copiando %1 itens para %2</source>
        <translation>Copie de %1 éléments vers %2</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Não foi possível desfazer %1 completamente.</source>
        <translation>Impossible d’annuler complètement %1.</translation>
    </message>
    <message>
        <source>Nenhum navegador está instalado para abrir “%1”.</source>
        <translation>Aucun navigateur web n’est installé pour ouvrir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Nenhum aplicativo sabe abrir “%1”.</source>
        <translation>Aucune application ne sait ouvrir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Não foi possível abrir “%1”: %2</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>O aplicativo “%1” não foi encontrado.</source>
        <translation>L’application «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode ficar vazio.</source>
        <translation>Le nom du fichier ne peut pas être vide.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere /</source>
        <translation>Le nom du fichier ne peut pas contenir le caractère /</translation>
    </message>
    <message>
        <source>“%1” não pode ser usado como nome de arquivo.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de nom de fichier.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere nulo.</source>
        <translation>Le nom du fichier ne peut pas contenir le caractère nul.</translation>
    </message>
    <message>
        <source>O nome do arquivo é longo demais.</source>
        <translation>Le nom du fichier est trop long.</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Não foi possível abrir o terminal.</source>
        <translation>Impossible d’ouvrir le terminal.</translation>
    </message>
    <message>
        <source>Nenhum emulador de terminal foi encontrado.</source>
        <translation>Aucun émulateur de terminal n’a été trouvé.</translation>
    </message>
    <message>
        <source>Não foi possível preparar o terminal: %1</source>
        <translation>Impossible de préparer le terminal&#xa0;: %1</translation>
    </message>
    <message>
        <source>a pasta %1 não pertence ao usuário</source>
        <translation>le dossier %1 n’appartient pas à l’utilisateur</translation>
    </message>
    <message>
        <source>não há pasta de execução do usuário</source>
        <translation>il n’y a pas de dossier d’exécution de l’utilisateur</translation>
    </message>
    <message>
        <source>“%1” já está na Lixeira.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà dans la corbeille.</translation>
    </message>
    <message>
        <source>“%1” faz parte da Lixeira e não pode ir para ela.</source>
        <translation>«&#xa0;%1&#xa0;» fait partie de la corbeille et ne peut pas y être mis.</translation>
    </message>
    <message>
        <source>O volume de “%1” não tem uma Lixeira que o Quillbrook possa usar.</source>
        <translation>Le volume de «&#xa0;%1&#xa0;» n’a pas de corbeille que Quillbrook puisse utiliser.</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1” para a Lixeira: %2</source>
        <translation>Impossible de mettre «&#xa0;%1&#xa0;» à la corbeille&#xa0;: %2</translation>
    </message>
    <message>
        <source>; ficou como “%1”</source>
        <translation>; il s’appelle maintenant «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Fotos e imagens</source>
        <translation>Photos et images</translation>
    </message>
    <message>
        <source>Músicas e áudio</source>
        <translation>Musique et audio</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Compactados e instaladores</source>
        <translation>Archives et programmes d’installation</translation>
    </message>
    <message>
        <source>Desenvolvimento</source>
        <translation>Développement</translation>
    </message>
    <message>
        <source>Caches e temporários</source>
        <translation>Caches et fichiers temporaires</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Não foi possível analisar “%1”: %2</source>
        <translation>Impossible d’analyser «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>“%1” é um volume e não pode ir para a Lixeira.</source>
        <translation>«&#xa0;%1&#xa0;» est un volume et ne peut pas être mis à la corbeille.</translation>
    </message>
    <message>
        <source>A pasta pessoal não pode ir para a Lixeira.</source>
        <translation>Le dossier personnel ne peut pas être mis à la corbeille.</translation>
    </message>
    <message>
        <source>“%1” é a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>«&#xa0;%1&#xa0;» est le dossier en cours d’analyse et ne peut pas être mis à la corbeille.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Não há programa para compartilhar os arquivos.</source>
        <translation>Aucun programme ne permet de partager les fichiers.</translation>
    </message>
    <message>
        <source>Não foi possível compartilhar: %1</source>
        <translation>Impossible de partager&#xa0;: %1</translation>
    </message>
    <message>
        <source>Permita que o Quillbrook veja a Lixeira</source>
        <translation>Autorisez Quillbrook à voir la corbeille</translation>
    </message>
    <message>
        <source>Clique em Permitir para que o Quillbrook leia a Lixeira. Se a pasta da Lixeira estiver com permissões erradas, abra a pasta que a contém e corrija-as.</source>
        <translation>Cliquez sur Autoriser pour que Quillbrook puisse lire la corbeille. Si le dossier de la corbeille a de mauvaises autorisations, ouvrez le dossier qui le contient et corrigez-les.</translation>
    </message>
    <message>
        <source>Permitir</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Abrir a pasta da Lixeira…</source>
        <translation>Ouvrir le dossier de la corbeille…</translation>
    </message>
    <message>
        <source>Para ver a Lixeira, o Quillbrook precisa de permissão</source>
        <translation>Quillbrook a besoin d’une autorisation pour voir la corbeille</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta pasta</source>
        <translation>Impossible d’ouvrir ce dossier</translation>
    </message>
    <message>
        <source>As permissões desta pasta não deixam sua conta ver o que ela contém. Quem é dono dela (ou o administrador do sistema) pode liberar o acesso.</source>
        <translation>Les autorisations de ce dossier ne permettent pas à votre compte de voir son contenu. Son propriétaire (ou l’administrateur du système) peut vous en donner l’accès.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira…</source>
        <translation>Vider la corbeille…</translation>
    </message>
    <message>
        <source>Pesquisando…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>A Lixeira está vazia.</source>
        <translation>La corbeille est vide.</translation>
    </message>
    <message>
        <source>Esta pasta está vazia.</source>
        <translation>Ce dossier est vide.</translation>
    </message>
    <message>
        <source>Nenhum item corresponde à pesquisa.</source>
        <translation>Aucun élément ne correspond à la recherche.</translation>
    </message>
    <message>
        <source>Verifique a ortografia ou tente outros filtros.</source>
        <translation>Vérifiez l’orthographe ou essayez d’autres filtres.</translation>
    </message>
    <message>
        <source>Tente ativar “Todas as subpastas” em Opções de pesquisa.</source>
        <translation>Essayez d’activer «&#xa0;Tous les sous-dossiers&#xa0;» dans Options de recherche.</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Nova pasta</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Documento de texto</source>
        <translation>Document texte</translation>
    </message>
    <message>
        <source>Novo Documento de Texto</source>
        <translation>Nouveau document texte</translation>
    </message>
    <message>
        <source>Copiar caminho</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Abrir no Terminal</source>
        <translation>Ouvrir dans le terminal</translation>
    </message>
    <message>
        <source>Analisar uso do disco desta pasta</source>
        <translation>Analyser l’utilisation du disque de ce dossier</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Mostrar na pasta</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Tirar da Lixeira…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>Abrir em nova aba</source>
        <translation>Ouvrir dans un nouvel onglet</translation>
    </message>
    <message>
        <source>Analisar uso do disco</source>
        <translation>Analyser l’utilisation du disque</translation>
    </message>
    <message>
        <source>Abrir local do arquivo</source>
        <translation>Ouvrir l’emplacement du fichier</translation>
    </message>
    <message>
        <source>Abrir no visualizador</source>
        <translation>Ouvrir dans la visionneuse</translation>
    </message>
    <message>
        <source>Abrir com</source>
        <translation>Ouvrir avec</translation>
    </message>
    <message>
        <source>Visualização Rápida</source>
        <translation>Aperçu rapide</translation>
    </message>
    <message>
        <source>Desafixar do Acesso rápido</source>
        <translation>Détacher de l’Accès rapide</translation>
    </message>
    <message>
        <source>Fixar no Acesso rápido</source>
        <translation>Épingler à l’Accès rapide</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Renomear %1 itens…</source>
        <translation>Renommer %1 éléments…</translation>
    </message>
    <message>
        <source>Remover dos Favoritos</source>
        <translation>Retirer des Favoris</translation>
    </message>
    <message>
        <source>Adicionar aos Favoritos</source>
        <translation>Ajouter aux Favoris</translation>
    </message>
    <message>
        <source>Compartilhar</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Compactar para arquivo ZIP</source>
        <translation>Compresser en archive ZIP</translation>
    </message>
    <message>
        <source>Extrair tudo</source>
        <translation>Tout extraire</translation>
    </message>
    <message>
        <source>%1 (padrão)</source>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <source>Outro…</source>
        <translation>Autre…</translation>
    </message>
    <message>
        <source>Escolha o aplicativo para abrir “%1”:</source>
        <translation>Choisissez l’application pour ouvrir «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>o app</source>
        <translation>l’app</translation>
    </message>
    <message>
        <source>Não foi possível encerrar “%1”.</source>
        <translation>Impossible de quitter «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Este processo pertence a outro usuário ou ao sistema, e o Quillbrook não tem permissão para encerrá-lo.</source>
        <translation>Ce processus appartient à un autre utilisateur ou au système, et Quillbrook n’est pas autorisé à le terminer.</translation>
    </message>
    <message>
        <source>Não foi possível encerrar o processo %1: %2.</source>
        <translation>Impossible de terminer le processus %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>“%1” contém a pasta pessoal ou a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>«&#xa0;%1&#xa0;» contient le dossier personnel ou le dossier en cours d’analyse et ne peut pas être mis à la corbeille.</translation>
    </message>
    <message>
        <source>Não há espaço livre suficiente para extrair “%1”.</source>
        <translation>Il n’y a pas assez d’espace libre pour extraire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>“%1” não é um arquivo comum. O Quillbrook começou com as configurações padrão.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier ordinaire. Quillbrook a démarré avec les paramètres par défaut.</translation>
    </message>
    <message>
        <source>Não foi possível ler as configurações. O arquivo antigo foi guardado como “%1”.</source>
        <translation>Impossible de lire les paramètres. L’ancien fichier a été conservé sous le nom «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Crítica</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Avertissement</translation>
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
        <translation>Taille actuelle</translation>
    </message>
    <message>
        <source>Em uso</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Criptografado</source>
        <translation>Chiffré</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Onde fica</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Pressão de memória</source>
        <translation>Pression mémoire</translation>
    </message>
    <message>
        <source>Lido desde que ligou</source>
        <translation>Lu depuis le démarrage</translation>
    </message>
    <message>
        <source>Gravado desde que ligou</source>
        <translation>Écrit depuis le démarrage</translation>
    </message>
    <message>
        <source>Ligado há</source>
        <translation>Allumé depuis</translation>
    </message>
    <message>
        <source>Disco %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Ativado</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Link PCIe</source>
        <translation>Liaison PCIe</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>SSD (estado sólido)</source>
        <translation>SSD (état solide)</translation>
    </message>
    <message>
        <source>HD (disco rígido)</source>
        <translation>HDD (disque dur)</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Externo</source>
        <translation>Externe</translation>
    </message>
    <message>
        <source>Interno</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Saúde (SMART)</source>
        <translation>Santé (SMART)</translation>
    </message>
    <message>
        <source>Tamanho físico</source>
        <translation>Taille physique</translation>
    </message>
    <message>
        <source>Tamanho do bloco</source>
        <translation>Taille de bloc</translation>
    </message>
    <message>
        <source>Removível</source>
        <translation>Amovible</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Cartão de memória (SD/MMC)</source>
        <translation>Carte mémoire (SD/MMC)</translation>
    </message>
    <message>
        <source>Virtio (máquina virtual)</source>
        <translation>Virtio (machine virtuelle)</translation>
    </message>
    <message>
        <source>Imagem de disco</source>
        <translation>Image disque</translation>
    </message>
    <message>
        <source>OK — verificado</source>
        <translation>OK — vérifié</translation>
    </message>
    <message>
        <source>⚠️ Falhando — faça backup agora</source>
        <translation>⚠️ Défaillant — sauvegardez maintenant</translation>
    </message>
    <message>
        <source>Não informado por este disco</source>
        <translation>Non indiqué par ce disque</translation>
    </message>
    <message>
        <source>EFI (inicialização)</source>
        <translation>EFI (démarrage)</translation>
    </message>
    <message>
        <source>Windows (NTFS/exFAT/FAT)</source>
        <translation>Windows (NTFS/exFAT/FAT)</translation>
    </message>
    <message>
        <source>Sistema (Linux)</source>
        <translation>Système (Linux)</translation>
    </message>
    <message>
        <source>Dados (seus arquivos e apps)</source>
        <translation>Données (vos fichiers et apps)</translation>
    </message>
    <message>
        <source>Pré-inicialização</source>
        <translation>Pré-démarrage</translation>
    </message>
    <message>
        <source>Memória virtual (swap)</source>
        <translation>Mémoire virtuelle (swap)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Montado em</source>
        <translation>Monté sur</translation>
    </message>
    <message>
        <source>Sistema de arquivos</source>
        <translation>Système de fichiers</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Usado</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>Criptografia</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Ativada</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Somente leitura</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 j %2 h</translation>
    </message>
    <message>
        <source>“%1” será apagado para sempre. Não dá para desfazer.</source>
        <translation>«&#xa0;%1&#xa0;» sera supprimé définitivement. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>%1 itens serão apagados para sempre. Não dá para desfazer.</source>
        <translation>%1 éléments seront supprimés définitivement. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>“%1” vai para a Lixeira.</source>
        <translation>«&#xa0;%1&#xa0;» sera mis à la corbeille.</translation>
    </message>
    <message>
        <source>%1 itens vão para a Lixeira.</source>
        <translation>%1 éléments seront mis à la corbeille.</translation>
    </message>
    <message>
        <source>%1

Os arquivos substituídos vão para a Lixeira.</source>
        <translation>%1

Les fichiers remplacés vont à la corbeille.</translation>
    </message>
    <message>
        <source>Permissões do Quillbrook</source>
        <translation>Autorisations de Quillbrook</translation>
    </message>
    <message>
        <source>Sobre o Quillbrook</source>
        <translation>À propos de Quillbrook</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Este computador</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>Acesso rápido</source>
        <translation>Accès rapide</translation>
    </message>
    <message>
        <source>Detalhes do disco…</source>
        <translation>Détails du disque…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Substituir ou ignorar arquivos</source>
        <translation>Remplacer ou ignorer des fichiers</translation>
    </message>
    <message>
        <source>Substituir os arquivos no destino</source>
        <translation>Remplacer les fichiers dans la destination</translation>
    </message>
    <message>
        <source>Ignorar estes arquivos</source>
        <translation>Ignorer ces fichiers</translation>
    </message>
    <message>
        <source>Manter ambos (renomear os novos)</source>
        <translation>Conserver les deux (renommer les nouveaux)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Esvaziar a Lixeira?</source>
        <translation>Vider la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Todos os itens da Lixeira serão apagados para sempre. Não dá para desfazer.</source>
        <translation>Tous les éléments de la corbeille seront supprimés définitivement. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Excluir permanentemente?</source>
        <translation>Supprimer définitivement&#xa0;?</translation>
    </message>
    <message>
        <source>Excluir permanentemente</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Mover para a Lixeira?</source>
        <translation>Mettre à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Mover para a Lixeira</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Nova aba</source>
        <translation>Nouvel onglet</translation>
    </message>
    <message>
        <source>Duplicar aba</source>
        <translation>Dupliquer l’onglet</translation>
    </message>
    <message>
        <source>Fechar aba</source>
        <translation>Fermer l’onglet</translation>
    </message>
    <message>
        <source>Fechar outras abas</source>
        <translation>Fermer les autres onglets</translation>
    </message>
    <message>
        <source>Conectar a servidor…</source>
        <translation>Se connecter à un serveur…</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Abrir a barra de menus</source>
        <translation>Ouvrir la barre de menus</translation>
    </message>
    <message>
        <source>Abrir o menu de contexto</source>
        <translation>Ouvrir le menu contextuel</translation>
    </message>
    <message>
        <source>%1 (sem contar pastas)</source>
        <translation>%1 (sans compter les dossiers)</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Criado</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Tela cheia</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Não foi possível reproduzir este arquivo.</source>
        <translation>Impossible de lire ce fichier.</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Fechar o visualizador (Esc)</source>
        <translation>Fermer la visionneuse (Esc)</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Diminuir zoom (−)</source>
        <translation>Zoom arrière (−)</translation>
    </message>
    <message>
        <source>Ajustar à janela (0)</source>
        <translation>Ajuster à la fenêtre (0)</translation>
    </message>
    <message>
        <source>Aumentar zoom (+)</source>
        <translation>Zoom avant (+)</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar miniaturas</source>
        <translation>Afficher ou masquer les miniatures</translation>
    </message>
    <message>
        <source>Abrir no app padrão</source>
        <translation>Ouvrir dans l’app par défaut</translation>
    </message>
    <message>
        <source>Excluir (vai para a Lixeira)</source>
        <translation>Supprimer (va à la corbeille)</translation>
    </message>
    <message>
        <source>Selecione um arquivo para visualizar.</source>
        <translation>Sélectionnez un fichier pour en afficher l’aperçu.</translation>
    </message>
    <message>
        <source>%1 itens selecionados</source>
        <translation>%1 éléments sélectionnés</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta imagem</source>
        <translation>Impossible d’ouvrir cette image</translation>
    </message>
    <message>
        <source>Expressão regular inválida</source>
        <translation>Expression régulière non valide</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nom non valide</translation>
    </message>
    <message>
        <source>Nome repetido</source>
        <translation>Nom en double</translation>
    </message>
    <message>
        <source>Já existe na pasta</source>
        <translation>Existe déjà dans le dossier</translation>
    </message>
    <message>
        <source>Renomear %1 itens</source>
        <translation>Renommer %1 éléments</translation>
    </message>
    <message>
        <source>Resolva os conflitos em vermelho para continuar.</source>
        <translation>Résolvez les conflits en rouge pour continuer.</translation>
    </message>
    <message>
        <source>%1 de %2 itens serão renomeados. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 éléments sur %2 seront renommés. Vous pourrez annuler avec Ctrl+Z.</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>Calcul…</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) …</source>
        <translation>%1 (%2 octets) …</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 octets)</translation>
    </message>
    <message>
        <source>%1 arquivo(s), %2 pasta(s)</source>
        <translation>%1 fichier(s), %2 dossier(s)</translation>
    </message>
    <message>
        <source>Abre com</source>
        <translation>S’ouvre avec</translation>
    </message>
    <message>
        <source>Contém</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>Criado em</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>Modificado em</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>Acessado em</source>
        <translation>Dernier accès</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Prévia</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Numerar em sequência</source>
        <translation>Numéroter en séquence</translation>
    </message>
    <message>
        <source>ex.: Férias 2026</source>
        <translation>ex.&#xa0;: Vacances 2026</translation>
    </message>
    <message>
        <source>Nome base</source>
        <translation>Nom de base</translation>
    </message>
    <message>
        <source>Começar em %1</source>
        <translation>Commencer à %1</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Expressão regular</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Diferenciar maiúsculas</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Aplicar a</source>
        <translation>Appliquer à</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Sufixo</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>Maiúsculas</source>
        <translation>Casse</translation>
    </message>
    <message>
        <source>Dígitos: %1  (ex.: %2)</source>
        <translation>Chiffres&#xa0;: %1  (ex.&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Discos</source>
        <translation>Disques</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Recentes</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Nova seção</source>
        <translation>Nouvelle section</translation>
    </message>
    <message>
        <source>Mais de um item aparece como “%1”. Abra-o pela lista de arquivos.</source>
        <translation>Plusieurs éléments s’affichent comme «&#xa0;%1&#xa0;». Ouvrez-le depuis la liste des fichiers.</translation>
    </message>
    <message>
        <source>Resultados da pesquisa</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Pesquisar em %1</source>
        <translation>Rechercher dans %1</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Crescente</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Itens ocultos</source>
        <translation>Éléments masqués</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no Quillbrook</source>
        <translation>Ouvrir les photos et vidéos dans Quillbrook</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Limpar seleção</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Abrir o Monitor</source>
        <translation>Ouvrir le Moniteur</translation>
    </message>
    <message>
        <source>Todas as subpastas</source>
        <translation>Tous les sous-dossiers</translation>
    </message>
    <message>
        <source>Conteúdo dos arquivos</source>
        <translation>Contenu des fichiers</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Ontem</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Esta semana</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Semana passada</source>
        <translation>La semaine dernière</translation>
    </message>
    <message>
        <source>Este mês</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Mês passado</source>
        <translation>Le mois dernier</translation>
    </message>
    <message>
        <source>Este ano</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Ano passado</source>
        <translation>L’année dernière</translation>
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
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>Musique</translation>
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
        <translation>Code source</translation>
    </message>
    <message>
        <source>Vazio (0 KB)</source>
        <translation>Vide (0 Ko)</translation>
    </message>
    <message>
        <source>Minúsculo (0 – 16 KB)</source>
        <translation>Minuscule (0 – 16 Ko)</translation>
    </message>
    <message>
        <source>Pequeno (16 KB – 1 MB)</source>
        <translation>Petit (16 Ko – 1 Mo)</translation>
    </message>
    <message>
        <source>Médio (1 – 128 MB)</source>
        <translation>Moyen (1 – 128 Mo)</translation>
    </message>
    <message>
        <source>Grande (128 MB – 1 GB)</source>
        <translation>Grand (128 Mo – 1 Go)</translation>
    </message>
    <message>
        <source>Enorme (1 – 4 GB)</source>
        <translation>Énorme (1 – 4 Go)</translation>
    </message>
    <message>
        <source>Gigantesco (&gt; 4 GB)</source>
        <translation>Gigantesque (&gt; 4 Go)</translation>
    </message>
    <message>
        <source>Como pesquisar</source>
        <translation>Comment rechercher</translation>
    </message>
    <message>
        <source>Velna — nome contém, sem diferenciar maiúsculas</source>
        <translation>Velna — le nom contient, sans tenir compte de la casse</translation>
    </message>
    <message>
        <source>&quot;Velna&quot; — exatamente assim</source>
        <translation>&quot;Velna&quot; — exactement ainsi</translation>
    </message>
    <message>
        <source>.pfx  ou  *.pfx — por extensão</source>
        <translation>.pfx  ou  *.pfx — par extension</translation>
    </message>
    <message>
        <source>rel*2026  foto?.jpg — curingas</source>
        <translation>rap*2026  photo?.jpg — caractères génériques</translation>
    </message>
    <message>
        <source>contrato OR proposta — um ou outro</source>
        <translation>contrat OR proposition — l’un ou l’autre</translation>
    </message>
    <message>
        <source>contrato -rascunho — excluir palavra</source>
        <translation>contrat -brouillon — exclure un mot</translation>
    </message>
    <message>
        <source>nome:  conteúdo:  ext:  tipo:  data:  tamanho:</source>
        <translation>name:  content:  ext:  type:  date:  size:</translation>
    </message>
    <message>
        <source>Parar pesquisa</source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message>
        <source>Fechar pesquisa</source>
        <translation>Fermer la recherche</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 élément</translation>
    </message>
    <message>
        <source>%1 itens</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>%1 (limite atingido)</source>
        <translation>%1 (limite atteinte)</translation>
    </message>
    <message>
        <source>Pesquisando em %1 e subpastas…</source>
        <translation>Recherche dans %1 et ses sous-dossiers…</translation>
    </message>
    <message>
        <source>%1 item selecionado</source>
        <translation>%1 élément sélectionné</translation>
    </message>
    <message>
        <source>Pesquisa nesta pasta e em todas as subpastas, pelo nome e pelo conteúdo. Filtros: tipo:pdf  ext:docx  data:hoje  tamanho:&gt;10MB  -excluir</source>
        <translation>Recherche dans ce dossier et tous ses sous-dossiers, par nom et par contenu. Filtres&#xa0;: type:pdf  ext:docx  date:today  size:&gt;10MB  -exclure</translation>
    </message>
    <message>
        <source>Limpar pesquisa (Esc)</source>
        <translation>Effacer la recherche (Esc)</translation>
    </message>
    <message>
        <source>Classificar</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Ver mais</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Opções de pesquisa</source>
        <translation>Options de recherche</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar o painel de detalhes e visualização</source>
        <translation>Afficher ou masquer le panneau de détails et d’aperçu</translation>
    </message>
    <message>
        <source>O servidor foi conectado, mas não tem uma pasta local para abrir.</source>
        <translation>Le serveur est connecté, mais il n’a pas de dossier local à ouvrir.</translation>
    </message>
    <message>
        <source>Endereço inválido. Use, por exemplo, %1</source>
        <translation>Adresse non valide. Utilisez par exemple %1</translation>
    </message>
    <message>
        <source>Conectar a servidor</source>
        <translation>Se connecter à un serveur</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Exemplos: %1</source>
        <translation>Exemples&#xa0;: %1</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Senha do servidor</source>
        <translation>Mot de passe du serveur</translation>
    </message>
    <message>
        <source>Conectar como convidado</source>
        <translation>Se connecter en tant qu’invité</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Domínio</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Esquecer a senha imediatamente</source>
        <translation>Oublier le mot de passe immédiatement</translation>
    </message>
    <message>
        <source>Lembrar a senha até encerrar a sessão</source>
        <translation>Retenir le mot de passe jusqu’à la fin de la session</translation>
    </message>
    <message>
        <source>Lembrar a senha para sempre</source>
        <translation>Retenir le mot de passe pour toujours</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações em “%1”.</source>
        <translation>Impossible d’enregistrer les paramètres dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Subir um nível</source>
        <translation>Remonter d’un niveau</translation>
    </message>
    <message>
        <source>Editar caminho</source>
        <translation>Modifier le chemin</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — com vários itens selecionados, renomeia todos de uma vez</source>
        <translation>%1 — avec plusieurs éléments sélectionnés, les renomme tous en une fois</translation>
    </message>
    <message>
        <source>há um ponto de montagem em “%1”</source>
        <translation>il y a un point de montage sur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1, novo nome: %2</source>
        <translation>%1, nouveau nom&#xa0;: %2</translation>
    </message>
    <message>
        <source>smb://servidor/pasta</source>
        <translation>smb://serveur/dossier</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>smb://192.168.1.20/compartilhado (Windows/NAS) · afp://servidor.local · nfs://servidor/exportacao · https://webdav.example.com/arquivos</source>
        <translation>smb://192.168.1.20/partage (Windows/NAS) · afp://serveur.local · nfs://serveur/export · https://webdav.example.com/fichiers</translation>
    </message>
    <message>
        <source>Barra lateral</source>
        <translation>Barre latérale</translation>
    </message>
    <message>
        <source>Abas</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>Item anterior</source>
        <translation>Élément précédent</translation>
    </message>
    <message>
        <source>Próximo item</source>
        <translation>Élément suivant</translation>
    </message>
    <message>
        <source>Carregando imagem</source>
        <translation>Chargement de l’image</translation>
    </message>
    <message>
        <source>Solte para adicionar à Mesa de trabalho</source>
        <translation>Déposez pour ajouter à la Table de travail</translation>
    </message>
    <message>
        <source>Pastas → Acesso rápido · Apps → Apps · Arquivos → Favoritos</source>
        <translation>Dossiers → Accès rapide · Apps → Apps · Fichiers → Favoris</translation>
    </message>
    <message>
        <source>Boa noite</source>
        <translation>Bonsoir</translation>
    </message>
    <message>
        <source>Bom dia</source>
        <translation>Bonjour</translation>
    </message>
    <message>
        <source>Boa tarde</source>
        <translation>Bon après-midi</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolagem</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Ver todas as seções numa rolagem ou uma seção por aba</source>
        <translation>Voir toutes les sections dans un seul défilement ou une section par onglet</translation>
    </message>
    <message>
        <source>Crie uma seção sua e arraste arquivos, pastas e apps para ela</source>
        <translation>Créez votre propre section et faites-y glisser des fichiers, dossiers et apps</translation>
    </message>
    <message>
        <source>Clique duplo para renomear · arraste para reordenar · solte itens aqui</source>
        <translation>Double-clic pour renommer · glisser pour réordonner · déposez des éléments ici</translation>
    </message>
    <message>
        <source>Todas as seções</source>
        <translation>Toutes les sections</translation>
    </message>
    <message>
        <source>Renomear seção</source>
        <translation>Renommer la section</translation>
    </message>
    <message>
        <source>Nova seção depois desta</source>
        <translation>Nouvelle section après celle-ci</translation>
    </message>
    <message>
        <source>Excluir seção</source>
        <translation>Supprimer la section</translation>
    </message>
    <message>
        <source>Seções</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Tudo</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Nome da seção</source>
        <translation>Nom de la section</translation>
    </message>
    <message>
        <source>Arraste para mudar a ordem das seções</source>
        <translation>Faites glisser pour changer l’ordre des sections</translation>
    </message>
    <message>
        <source>Clique duplo para renomear</source>
        <translation>Double-clic pour renommer</translation>
    </message>
    <message>
        <source>Voltar ao nome original (%1)</source>
        <translation>Revenir au nom d’origine (%1)</translation>
    </message>
    <message>
        <source>Nova seção abaixo</source>
        <translation>Nouvelle section en dessous</translation>
    </message>
    <message>
        <source>Excluir seção…</source>
        <translation>Supprimer la section…</translation>
    </message>
    <message>
        <source>Excluir a seção “%1”?</source>
        <translation>Supprimer la section «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Analisar…</source>
        <translation>Analyser…</translation>
    </message>
    <message>
        <source>Analisar novamente</source>
        <translation>Analyser à nouveau</translation>
    </message>
    <message>
        <source>Analisado %1</source>
        <translation>Analysé %1</translation>
    </message>
    <message>
        <source>Analisar este disco</source>
        <translation>Analyser ce disque</translation>
    </message>
    <message>
        <source>Pasta atual (%1)</source>
        <translation>Dossier actuel (%1)</translation>
    </message>
    <message>
        <source>Disco inteiro: %1</source>
        <translation>Disque entier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Escolher pasta…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Escolher pasta</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Analisar</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Mover %1 itens para a Lixeira</source>
        <translation>Mettre %1 éléments à la corbeille</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 (%2) vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 (%2) iront à la corbeille. L’espace n’est vraiment libéré que lorsque la corbeille est vidée. Vous pouvez annuler avec Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 iront à la corbeille. L’espace n’est vraiment libéré que lorsque la corbeille est vidée. Vous pouvez annuler avec Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>o disco inteiro</source>
        <translation>le disque entier</translation>
    </message>
    <message>
        <source>agora</source>
        <translation>à l’instant</translation>
    </message>
    <message>
        <source>há %1 minuto</source>
        <translation>il y a %1 minute</translation>
    </message>
    <message>
        <source>há %1 minutos</source>
        <translation>il y a %1 minutes</translation>
    </message>
    <message>
        <source>há %1 hora</source>
        <translation>il y a %1 heure</translation>
    </message>
    <message>
        <source>há %1 horas</source>
        <translation>il y a %1 heures</translation>
    </message>
    <message>
        <source>ontem</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>há %1 dia</source>
        <translation>il y a %1 jour</translation>
    </message>
    <message>
        <source>há %1 dias</source>
        <translation>il y a %1 jours</translation>
    </message>
    <message>
        <source>há %1 semana</source>
        <translation>il y a %1 semaine</translation>
    </message>
    <message>
        <source>há %1 semanas</source>
        <translation>il y a %1 semaines</translation>
    </message>
    <message>
        <source>há %1 mês</source>
        <translation>il y a %1 mois</translation>
    </message>
    <message>
        <source>há %1 meses</source>
        <translation>il y a %1 mois</translation>
    </message>
    <message>
        <source>há %1 ano</source>
        <translation>il y a %1 an</translation>
    </message>
    <message>
        <source>há %1 anos</source>
        <translation>il y a %1 ans</translation>
    </message>
    <message>
        <source>Outros itens menores (%1 arquivos)</source>
        <translation>Autres éléments plus petits (%1 fichiers)</translation>
    </message>
    <message>
        <source>%1 arq.</source>
        <translation>%1 fich.</translation>
    </message>
    <message>
        <source>Por tipo</source>
        <translation>Par type</translation>
    </message>
    <message>
        <source>Gráfico por tipo</source>
        <translation>Graphique par type</translation>
    </message>
    <message>
        <source>no total</source>
        <translation>au total</translation>
    </message>
    <message>
        <source>Descubra o que ocupa espaço</source>
        <translation>Découvrez ce qui prend de la place</translation>
    </message>
    <message>
        <source>Escolha um disco acima ou uma pasta em “Analisar…”.</source>
        <translation>Choisissez un disque ci-dessus ou un dossier dans «&#xa0;Analyser…&#xa0;».</translation>
    </message>
    <message>
        <source>Analisar a pasta pessoal</source>
        <translation>Analyser le dossier personnel</translation>
    </message>
    <message>
        <source>Análise em %1 s. Tamanhos = espaço ocupado no disco.</source>
        <translation>Analysé en %1 s. Tailles = espace occupé sur le disque.</translation>
    </message>
    <message>
        <source>Itens da pasta</source>
        <translation>Éléments du dossier</translation>
    </message>
    <message>
        <source>%1 — %2 arquivos</source>
        <translation>%1 — %2 fichiers</translation>
    </message>
    <message>
        <source>Mostrar a pasta em nova aba</source>
        <translation>Afficher le dossier dans un nouvel onglet</translation>
    </message>
    <message>
        <source>Mover para a Lixeira…</source>
        <translation>Mettre à la corbeille…</translation>
    </message>
    <message>
        <source>Maiores arquivos</source>
        <translation>Plus gros fichiers</translation>
    </message>
    <message>
        <source>Mostrar menos</source>
        <translation>Afficher moins</translation>
    </message>
    <message>
        <source>Mostrar mais</source>
        <translation>Afficher plus</translation>
    </message>
    <message>
        <source>%1 arquivos — %2</source>
        <translation>%1 fichiers — %2</translation>
    </message>
    <message>
        <source>Analisando %1…</source>
        <translation>Analyse de %1…</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Atualizando a análise… %1</source>
        <translation>Mise à jour de l’analyse… %1</translation>
    </message>
    <message>
        <source>Mover para a Lixeira (Ctrl+Delete)</source>
        <translation>Mettre à la corbeille (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Limpar seleção (Esc)</source>
        <translation>Effacer la sélection (Esc)</translation>
    </message>
    <message>
        <source>%1 pasta(s) do sistema ou de outros usuários não puderam ser lidas por falta de permissão e não entram nos totais.</source>
        <translation>%1 dossier(s) du système ou d’autres utilisateurs n’ont pas pu être lus faute d’autorisation et ne sont pas comptés dans les totaux.</translation>
    </message>
    <message>
        <source>Ver quais pastas</source>
        <translation>Voir quels dossiers</translation>
    </message>
    <message>
        <source>Clique para analisar o disco inteiro</source>
        <translation>Cliquez pour analyser le disque entier</translation>
    </message>
    <message>
        <source>Detalhes do disco: marca, modelo, saúde, partições e swap</source>
        <translation>Détails du disque&#xa0;: marque, modèle, santé, partitions et swap</translation>
    </message>
    <message>
        <source>%1 livres de %2</source>
        <translation>%1 libres sur %2</translation>
    </message>
    <message>
        <source>Arraste arquivos para cá para tê-los sempre à mão.</source>
        <translation>Faites glisser des fichiers ici pour les avoir toujours sous la main.</translation>
    </message>
    <message>
        <source>Os arquivos que você abrir aparecerão aqui.</source>
        <translation>Les fichiers que vous ouvrez apparaîtront ici.</translation>
    </message>
    <message>
        <source>Livre no contêiner: %1</source>
        <translation>Libre dans le conteneur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Arquivos de swap (%1, %2)</source>
        <translation>Fichiers de swap (%1, %2)</translation>
    </message>
    <message>
        <source>Disco físico</source>
        <translation>Disque physique</translation>
    </message>
    <message>
        <source>Partições — %1</source>
        <translation>Partitions — %1</translation>
    </message>
    <message>
        <source>Swap (memória virtual)</source>
        <translation>Swap (mémoire virtuelle)</translation>
    </message>
    <message>
        <source>Atividade</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Detalhes do disco</source>
        <translation>Détails du disque</translation>
    </message>
    <message>
        <source>Lendo informações do disco…</source>
        <translation>Lecture des informations du disque…</translation>
    </message>
    <message>
        <source>&amp;Refazer</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Nova janela</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Nova &amp;aba</source>
        <translation>Nouvel &amp;onglet</translation>
    </message>
    <message>
        <source>&amp;Fechar aba</source>
        <translation>&amp;Fermer l’onglet</translation>
    </message>
    <message>
        <source>&amp;Próxima aba</source>
        <translation>Onglet &amp;suivant</translation>
    </message>
    <message>
        <source>Aba an&amp;terior</source>
        <translation>Onglet &amp;précédent</translation>
    </message>
    <message>
        <source>&amp;Conectar a servidor…</source>
        <translation>Se &amp;connecter à un serveur…</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Configurações…</source>
        <translation>&amp;Paramètres…</translation>
    </message>
    <message>
        <source>&amp;Permissões do Quillbrook…</source>
        <translation>&amp;Autorisations de Quillbrook…</translation>
    </message>
    <message>
        <source>&amp;Site do Quillbrook</source>
        <translation>Site &amp;web de Quillbrook</translation>
    </message>
    <message>
        <source>&amp;Verificar atualizações…</source>
        <translation>&amp;Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>S&amp;obre o Quillbrook</source>
        <translation>À &amp;propos de Quillbrook</translation>
    </message>
    <message>
        <source>Só a seção sai da Mesa de trabalho. Os arquivos, pastas e apps continuam onde estão.</source>
        <translation>Seule la section quitte la Table de travail. Les fichiers, dossiers et apps restent où ils sont.</translation>
    </message>
    <message>
        <source>Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção.</source>
        <translation>Faites glisser ici des fichiers, dossiers ou apps — de n’importe où ou d’une autre section.</translation>
    </message>
    <message>
        <source>Detalhes do disco — %1</source>
        <translation>Détails du disque — %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Uso total</source>
        <translation>Utilisation totale</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Ocioso</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>Processus</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Processos e threads aparecem depois de abrir a aba Processos uma vez.</source>
        <translation>Les processus et les threads apparaissent après une première ouverture de l’onglet Processus.</translation>
    </message>
    <message>
        <source>%1 núcleos — uso nos últimos 90 segundos</source>
        <translation>%1 cœurs — utilisation sur les 90 dernières secondes</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Conectada</source>
        <translation>Résidente</translation>
    </message>
    <message>
        <source>Comprimida</source>
        <translation>Compressée</translation>
    </message>
    <message>
        <source>Arquivos em cache</source>
        <translation>Fichiers en cache</translation>
    </message>
    <message>
        <source>Swap usado</source>
        <translation>Swap utilisé</translation>
    </message>
    <message>
        <source>A memória está apertada: o sistema está comprimindo e usando o disco (swap). Feche apps que não está usando — veja quem mais consome na aba Processos, ordenando por Memória.</source>
        <translation>La mémoire est saturée&#xa0;: le système compresse et utilise le disque (swap). Quittez les apps dont vous ne vous servez pas — voyez lesquelles consomment le plus dans l’onglet Processus, triées par Mémoire.</translation>
    </message>
    <message>
        <source>%1 em uso de %2</source>
        <translation>%1 utilisés sur %2</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Leitura e gravação de todos os discos</source>
        <translation>Lectures et écritures de tous les disques</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Gravação</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Ver o que ocupa espaço</source>
        <translation>Voir ce qui prend de la place</translation>
    </message>
    <message>
        <source>Rede</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Todas as conexões (Wi-Fi, cabo, VPN)</source>
        <translation>Toutes les connexions (Wi-Fi, câble, VPN)</translation>
    </message>
    <message>
        <source>Recebido</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Recebendo ↓</source>
        <translation>Réception ↓</translation>
    </message>
    <message>
        <source>Enviando ↑</source>
        <translation>Envoi ↑</translation>
    </message>
    <message>
        <source>Conectada (sistema)</source>
        <translation>Résidente (système)</translation>
    </message>
    <message>
        <source>Desempenho</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Ligado há %1</source>
        <translation>Allumé depuis %1</translation>
    </message>
    <message>
        <source>%1 núcleos</source>
        <translation>%1 cœurs</translation>
    </message>
    <message>
        <source>L %1 · G %2</source>
        <translation>L %1 · É %2</translation>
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
        <translation>Mes processus</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>“%1” não é um aplicativo confiável e não abre arquivos.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une application de confiance et n’ouvre aucun fichier.</translation>
    </message>
    <message>
        <source>em %1 minuto</source>
        <translation>dans %1 minute</translation>
    </message>
    <message>
        <source>em %1 minutos</source>
        <translation>dans %1 minutes</translation>
    </message>
    <message>
        <source>em %1 hora</source>
        <translation>dans %1 heure</translation>
    </message>
    <message>
        <source>em %1 horas</source>
        <translation>dans %1 heures</translation>
    </message>
    <message>
        <source>em %1 dia</source>
        <translation>dans %1 jour</translation>
    </message>
    <message>
        <source>em %1 dias</source>
        <translation>dans %1 jours</translation>
    </message>
    <message>
        <source>em %1 semana</source>
        <translation>dans %1 semaine</translation>
    </message>
    <message>
        <source>em %1 semanas</source>
        <translation>dans %1 semaines</translation>
    </message>
    <message>
        <source>em %1 mês</source>
        <translation>dans %1 mois</translation>
    </message>
    <message>
        <source>em %1 meses</source>
        <translation>dans %1 mois</translation>
    </message>
    <message>
        <source>em %1 ano</source>
        <translation>dans %1 an</translation>
    </message>
    <message>
        <source>em %1 anos</source>
        <translation>dans %1 ans</translation>
    </message>
    <message>
        <source>amanhã</source>
        <translation>demain</translation>
    </message>
    <message>
        <source>próxima semana</source>
        <translation>la semaine prochaine</translation>
    </message>
    <message>
        <source>semana passada</source>
        <translation>la semaine dernière</translation>
    </message>
    <message>
        <source>próximo mês</source>
        <translation>le mois prochain</translation>
    </message>
    <message>
        <source>mês passado</source>
        <translation>le mois dernier</translation>
    </message>
    <message>
        <source>próximo ano</source>
        <translation>l’année prochaine</translation>
    </message>
    <message>
        <source>ano passado</source>
        <translation>l’année dernière</translation>
    </message>
    <message>
        <source>Remover dos Recentes</source>
        <translation>Retirer des Récents</translation>
    </message>
    <message>
        <source>Abrir local</source>
        <translation>Ouvrir l’emplacement</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Forçar</source>
        <translation>Forcer</translation>
    </message>
    <message>
        <source>Lendo processos…</source>
        <translation>Lecture des processus…</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU&#xa0;:</translation>
    </message>
    <message>
        <source>Memória:</source>
        <translation>Mémoire&#xa0;:</translation>
    </message>
    <message>
        <source>Caminhos de processos de outros usuários só aparecem com privilégios de administrador.</source>
        <translation>Les chemins des processus d’autres utilisateurs ne s’affichent qu’avec les privilèges d’administrateur.</translation>
    </message>
    <message>
        <source>Processos: %1</source>
        <translation>Processus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>Threads&#xa0;: %1</translation>
    </message>
    <message>
        <source>Forçar encerramento</source>
        <translation>Forcer à quitter</translation>
    </message>
    <message>
        <source>Abrir local em nova aba</source>
        <translation>Ouvrir l’emplacement dans un nouvel onglet</translation>
    </message>
    <message>
        <source>Forçar o encerramento?</source>
        <translation>Forcer à quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Encerrar processo?</source>
        <translation>Quitter le processus&#xa0;?</translation>
    </message>
    <message>
        <source>“%1” será fechado imediatamente. Trabalho não salvo será perdido.</source>
        <translation>«&#xa0;%1&#xa0;» sera fermé immédiatement. Le travail non enregistré sera perdu.</translation>
    </message>
    <message>
        <source>“%1” será solicitado a fechar (o app pode pedir para salvar).</source>
        <translation>Il sera demandé à «&#xa0;%1&#xa0;» de se fermer (l’app peut proposer d’enregistrer).</translation>
    </message>
    <message>
        <source>A cópia anterior não pôde ir para a Lixeira.</source>
        <translation>La copie précédente n’a pas pu être mise à la corbeille.</translation>
    </message>
    <message>
        <source>O arquivo baixado não confere com a atualização anunciada.</source>
        <translation>Le fichier téléchargé ne correspond pas à la mise à jour annoncée.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações não pôde ser lida.</source>
        <translation>Impossible de lire la réponse du serveur de mises à jour.</translation>
    </message>
    <message>
        <source>O endereço de atualizações não usa uma conexão segura (https).</source>
        <translation>L’adresse des mises à jour n’utilise pas de connexion sécurisée (https).</translation>
    </message>
    <message>
        <source>O servidor de atualizações respondeu com o código %1.</source>
        <translation>Le serveur de mises à jour a répondu avec le code %1.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações é grande demais.</source>
        <translation>La réponse du serveur de mises à jour est trop volumineuse.</translation>
    </message>
    <message>
        <source>“%1” não é um programa que possa ser aberto.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un programme qui peut être ouvert.</translation>
    </message>
    <message>
        <source>O processo a esperar é inválido.</source>
        <translation>Le processus à attendre n’est pas valide.</translation>
    </message>
    <message>
        <source>O programa que reabre o Quillbrook não pôde ser iniciado: %1</source>
        <translation>Impossible de lancer le programme qui rouvre Quillbrook&#xa0;: %1</translation>
    </message>
    <message>
        <source>Remover da seção</source>
        <translation>Retirer de la section</translation>
    </message>
    <message>
        <source>Remover da Mesa de trabalho</source>
        <translation>Retirer de la Table de travail</translation>
    </message>
    <message>
        <source>Remover da seção (o arquivo continua no lugar)</source>
        <translation>Retirer de la section (le fichier reste à sa place)</translation>
    </message>
    <message>
        <source>Remover desta lista</source>
        <translation>Retirer de cette liste</translation>
    </message>
    <message>
        <source>Fixar pasta…</source>
        <translation>Épingler un dossier…</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Adicionar app…</source>
        <translation>Ajouter une app…</translation>
    </message>
    <message>
        <source>Privacidade dos Recentes</source>
        <translation>Confidentialité des Récents</translation>
    </message>
    <message>
        <source>Nenhuma pasta fixada. Arraste pastas para cá ou use “Fixar pasta…”.</source>
        <translation>Aucun dossier épinglé. Faites glisser des dossiers ici ou utilisez «&#xa0;Épingler un dossier…&#xa0;».</translation>
    </message>
    <message>
        <source>Arraste aplicativos da pasta Aplicativos para cá ou use “Adicionar app…”. Soltar um arquivo em cima de um app abre o arquivo com ele.</source>
        <translation>Faites glisser des applications ici ou utilisez «&#xa0;Ajouter une app…&#xa0;». Déposer un fichier sur une app l’ouvre avec celle-ci.</translation>
    </message>
    <message>
        <source>Os arquivos recentes aparecem depois de configurar as permissões.</source>
        <translation>Les fichiers récents apparaissent une fois les autorisations configurées.</translation>
    </message>
    <message>
        <source>Configurar…</source>
        <translation>Configurer…</translation>
    </message>
    <message>
        <source>Fixar</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Aplicativos (*.desktop)</source>
        <translation>Applications (*.desktop)</translation>
    </message>
    <message>
        <source>Limpar Recentes…</source>
        <translation>Effacer les Récents…</translation>
    </message>
    <message>
        <source>Ocultar Recentes (e parar de registrar)</source>
        <translation>Masquer les Récents (et arrêter l’enregistrement)</translation>
    </message>
    <message>
        <source>Para mostrar de novo: Configurações → Geral → Privacidade</source>
        <translation>Pour les afficher à nouveau&#xa0;: Paramètres → Général → Confidentialité</translation>
    </message>
    <message>
        <source>Limpar os Recentes?</source>
        <translation>Effacer les Récents&#xa0;?</translation>
    </message>
    <message>
        <source>A lista de arquivos usados recentemente é apagada. Nenhum arquivo é excluído.</source>
        <translation>La liste des fichiers récemment utilisés est effacée. Aucun fichier n’est supprimé.</translation>
    </message>
    <message>
        <source>Limpar Recentes</source>
        <translation>Effacer les Récents</translation>
    </message>
    <message>
        <source>&amp;Instalar atualizações automaticamente</source>
        <translation>&amp;Installer les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Mover o Quillbrook para a pasta Aplicativos?</source>
        <translation>Déplacer Quillbrook dans le dossier Applications&#xa0;?</translation>
    </message>
    <message>
        <source>Assim ele aparece no menu de aplicativos e se atualiza sozinho. Fora da pasta Aplicativos, ele fica onde foi baixado.</source>
        <translation>Il apparaît alors dans le menu des applications et se met à jour tout seul. Hors du dossier Applications, il reste là où il a été téléchargé.</translation>
    </message>
    <message>
        <source>Mover para Aplicativos</source>
        <translation>Déplacer dans Applications</translation>
    </message>
    <message>
        <source>Agora não</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Não perguntar de novo</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>Não foi possível mover o Quillbrook.</source>
        <translation>Impossible de déplacer Quillbrook.</translation>
    </message>
    <message>
        <source>Copie o Quillbrook para a pasta Applications da sua pasta pessoal e abra-o de lá.</source>
        <translation>Copiez Quillbrook dans le dossier Applications de votre dossier personnel et ouvrez-le depuis cet endroit.</translation>
    </message>
    <message>
        <source>Você está usando a versão mais recente.</source>
        <translation>Vous êtes à jour.</translation>
    </message>
    <message>
        <source>O Quillbrook %1 é a versão mais recente disponível.</source>
        <translation>Quillbrook %1 est la version la plus récente disponible.</translation>
    </message>
    <message>
        <source>Não foi possível procurar atualizações.</source>
        <translation>Impossible de rechercher des mises à jour.</translation>
    </message>
    <message>
        <source>Não foi possível instalar a atualização.</source>
        <translation>Impossible d’installer la mise à jour.</translation>
    </message>
    <message>
        <source>Atualização do Quillbrook</source>
        <translation>Mise à jour de Quillbrook</translation>
    </message>
    <message>
        <source>Uma nova versão do Quillbrook está disponível!</source>
        <translation>Une nouvelle version de Quillbrook est disponible&#xa0;!</translation>
    </message>
    <message>
        <source>O Quillbrook %1 está disponível — você tem a versão %2.</source>
        <translation>Quillbrook %1 est disponible — vous avez la version %2.</translation>
    </message>
    <message>
        <source>Notas da versão</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Instalar atualização</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Abrir página de download</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>O Quillbrook %1 foi instalado.</source>
        <translation>Quillbrook %1 a été installé.</translation>
    </message>
    <message>
        <source>Reinicie o Quillbrook para usar a nova versão.</source>
        <translation>Redémarrez Quillbrook pour utiliser la nouvelle version.</translation>
    </message>
    <message>
        <source>Reiniciar agora</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Mais tarde</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Um gerenciador de arquivos com abas, feito para Linux.</source>
        <translation>Un gestionnaire de fichiers à onglets, conçu pour Linux.</translation>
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
        <translation>Développé par</translation>
    </message>
    <message>
        <source>Verificar atualizações…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Automático — %1</source>
        <translation>Automatique — %1</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>O idioma muda depois de reabrir o Quillbrook.</source>
        <translation>La langue change après la réouverture de Quillbrook.</translation>
    </message>
    <message>
        <source>Reabrir agora</source>
        <translation>Rouvrir maintenant</translation>
    </message>
    <message>
        <source>Abrir novas janelas em</source>
        <translation>Ouvrir les nouvelles fenêtres sur</translation>
    </message>
    <message>
        <source>Exibição padrão</source>
        <translation>Affichage par défaut</translation>
    </message>
    <message>
        <source>Mostrar itens ocultos</source>
        <translation>Afficher les éléments masqués</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no visualizador do Quillbrook</source>
        <translation>Ouvrir les photos et vidéos dans la visionneuse de Quillbrook</translation>
    </message>
    <message>
        <source>Pedir confirmação antes de mover para a Lixeira</source>
        <translation>Demander avant de mettre à la corbeille</translation>
    </message>
    <message>
        <source>As mudanças valem para as próximas abas e janelas.</source>
        <translation>Les changements s’appliquent aux nouveaux onglets et fenêtres.</translation>
    </message>
    <message>
        <source>Privacidade</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Mostrar arquivos recentes na Mesa de trabalho</source>
        <translation>Afficher les fichiers récents sur la Table de travail</translation>
    </message>
    <message>
        <source>Desligado, o Quillbrook não mostra nem registra os arquivos que você abre.</source>
        <translation>Désactivé, Quillbrook n’affiche ni n’enregistre les fichiers que vous ouvrez.</translation>
    </message>
    <message>
        <source>Limpar histórico de Recentes</source>
        <translation>Effacer l’historique des Récents</translation>
    </message>
    <message>
        <source>Limpo</source>
        <translation>Effacé</translation>
    </message>
    <message>
        <source>Acesso Total ao Disco</source>
        <translation>Accès complet au disque</translation>
    </message>
    <message>
        <source>Necessário para ver a Lixeira, pastas protegidas do sistema e para o Uso do disco contar tudo. Depois de ativar, feche e abra o Quillbrook.</source>
        <translation>Nécessaire pour voir la corbeille et les dossiers protégés du système, et pour que l’Utilisation du disque compte tout. Après l’avoir activé, fermez puis rouvrez Quillbrook.</translation>
    </message>
    <message>
        <source>Abrir o assistente de permissões…</source>
        <translation>Ouvrir l’assistant d’autorisations…</translation>
    </message>
    <message>
        <source>Mostrar a pasta da Lixeira</source>
        <translation>Afficher le dossier de la corbeille</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Bem-vindo ao Quillbrook</source>
        <translation>Bienvenue dans Quillbrook</translation>
    </message>
    <message>
        <source>Para funcionar como um gerenciador de arquivos completo, o Quillbrook precisa de algumas permissões do sistema. Você pode mudar tudo depois em Configurações → Permissões.</source>
        <translation>Pour fonctionner comme un gestionnaire de fichiers complet, Quillbrook a besoin de quelques autorisations du système. Vous pourrez tout modifier plus tard dans Paramètres → Autorisations.</translation>
    </message>
    <message>
        <source>Libera a Lixeira, as pastas protegidas e o Uso do disco completo — sem avisos pasta por pasta.</source>
        <translation>Donne accès à la corbeille, aux dossiers protégés et à une Utilisation du disque complète — sans demande dossier par dossier.</translation>
    </message>
    <message>
        <source>Controlar o gerenciador de arquivos</source>
        <translation>Contrôler le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Usado para “Esvaziar Lixeira” em todos os discos.</source>
        <translation>Utilisé pour «&#xa0;Vider la corbeille&#xa0;» sur tous les disques.</translation>
    </message>
    <message>
        <source>Controlar o Terminal</source>
        <translation>Contrôler le terminal</translation>
    </message>
    <message>
        <source>Usado em “Abrir no Terminal” para deixar o nome do arquivo já digitado.</source>
        <translation>Utilisé par «&#xa0;Ouvrir dans le terminal&#xa0;» pour que le nom du fichier soit déjà saisi.</translation>
    </message>
    <message>
        <source>Na pasta que se abriu, a pasta **Trash** precisa ser sua e permitir leitura e escrita. Corrija as permissões dela e reabra o Quillbrook.</source>
        <translation>Dans le dossier qui s’est ouvert, le dossier **Trash** doit vous appartenir et autoriser la lecture et l’écriture. Corrigez ses autorisations et rouvrez Quillbrook.</translation>
    </message>
    <message>
        <source>Já corrigi — reabrir o Quillbrook</source>
        <translation>C’est corrigé — rouvrir Quillbrook</translation>
    </message>
    <message>
        <source>Pular por enquanto</source>
        <translation>Ignorer pour l’instant</translation>
    </message>
    <message>
        <source>Não mostrar de novo</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Sem isso, este assistente aparece ao abrir o Quillbrook enquanto faltar o Acesso Total ao Disco</source>
        <translation>Sans cela, l’assistant apparaît à l’ouverture de Quillbrook tant que l’Accès complet au disque manque</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Permitir tudo</source>
        <translation>Tout autoriser</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Atualizações</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>O Quillbrook não pôde ser reaberto e continua aberto.</source>
        <translation>Quillbrook n’a pas pu être rouvert et reste ouvert.</translation>
    </message>
    <message>
        <source>A pasta da Lixeira não pôde ser mostrada.</source>
        <translation>Impossible d’afficher le dossier de la corbeille.</translation>
    </message>
    <message>
        <source>Instalar atualizações automaticamente</source>
        <translation>Installer les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Verificar atualizações agora</source>
        <translation>Rechercher des mises à jour maintenant</translation>
    </message>
    <message>
        <source>O Quillbrook procura versões novas ao abrir e a cada hora. Quando há, aparece um aviso com as novidades.</source>
        <translation>Quillbrook recherche de nouvelles versions à l’ouverture et toutes les heures. S’il y en a une, un avis présente les nouveautés.</translation>
    </message>
    <message>
        <source>Esta versão do Quillbrook não procura atualizações.</source>
        <translation>Cette version de Quillbrook ne recherche pas de mises à jour.</translation>
    </message>
    <message>
        <source>O anúncio da atualização não indica onde obtê-la.</source>
        <translation>L’annonce de la mise à jour n’indique pas où l’obtenir.</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Buscar processo ou PID</source>
        <translation>Rechercher un processus ou un PID</translation>
    </message>
    <message>
        <source>Quillbrook</source>
        <translation>Quillbrook</translation>
    </message>
    <message>
        <source>A nova versão abre da próxima vez que você abrir o Quillbrook.</source>
        <translation>La nouvelle version s’ouvrira la prochaine fois que vous ouvrirez Quillbrook.</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>Não foi possível carregar o suporte de rede.</source>
        <translation>Impossible de charger la prise en charge du réseau.</translation>
    </message>
</context>
</TS>
