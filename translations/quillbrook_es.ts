<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>Quillbrook</name>
    <message>
        <source>Pasta de arquivos</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Relevância</source>
        <translation>Relevancia</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Data de modificação</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Mesa de trabalho</source>
        <translation>Mesa de trabajo</translation>
    </message>
    <message>
        <source>Pasta pessoal</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Última pasta aberta</source>
        <translation>Última carpeta abierta</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Ícones extra grandes</source>
        <translation>Iconos muy grandes</translation>
    </message>
    <message>
        <source>Ícones grandes</source>
        <translation>Iconos grandes</translation>
    </message>
    <message>
        <source>Ícones médios</source>
        <translation>Iconos medianos</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Cero KB</translation>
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
        <translation>No tiene permiso para ver el contenido de la carpeta “%1”.</translation>
    </message>
    <message>
        <source>A pasta “%1” não existe mais.</source>
        <translation>La carpeta “%1” ya no existe.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a pasta “%1”: %2</source>
        <translation>No se pudo abrir la carpeta “%1”: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo ZIP.</source>
        <translation>No se pudo crear el archivo ZIP.</translation>
    </message>
    <message>
        <source>Não foi possível extrair “%1”.</source>
        <translation>No se pudo extraer “%1”.</translation>
    </message>
    <message>
        <source>O Quillbrook não encontrou “%1”. Verifique o caminho e tente novamente.</source>
        <translation>Quillbrook no encuentra “%1”. Compruebe la ruta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Lixeira</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Uso do disco</source>
        <translation>Uso del disco</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Resultados da pesquisa em %1</source>
        <translation>Resultados de la búsqueda en %1</translation>
    </message>
    <message>
        <source>já existe um item chamado “%1”</source>
        <translation>ya existe un elemento llamado “%1”</translation>
    </message>
    <message>
        <source>Não foi possível criar “%1”: %2</source>
        <translation>No se pudo crear “%1”: %2</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Não foi possível renomear “%1”: %2</source>
        <translation>No se pudo renombrar “%1”: %2</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Mover para cá</source>
        <translation>Mover aquí</translation>
    </message>
    <message>
        <source>Para onde tirar “%1” da Lixeira?</source>
        <translation>¿Adónde debe ir “%1” al sacarlo de la papelera?</translation>
    </message>
    <message>
        <source>Para onde tirar %1 itens da Lixeira?</source>
        <translation>¿Adónde deben ir los %1 elementos al sacarlos de la papelera?</translation>
    </message>
    <message>
        <source>Escolha o app para abrir “%1”</source>
        <translation>Elija la app para abrir “%1”</translation>
    </message>
    <message>
        <source>Permitido</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Negado</source>
        <translation>Denegado</translation>
    </message>
    <message>
        <source>Ainda não pedido</source>
        <translation>Aún no solicitado</translation>
    </message>
    <message>
        <source>Verificando…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Área de Trabalho</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Músicas</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Vídeos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Compactar</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Extrair</source>
        <translation>Extraer</translation>
    </message>
    <message>
        <source>Só o nome</source>
        <translation>Solo el nombre</translation>
    </message>
    <message>
        <source>Só a extensão</source>
        <translation>Solo la extensión</translation>
    </message>
    <message>
        <source>Nome e extensão</source>
        <translation>Nombre y extensión</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>minúsculas</source>
        <translation>minúsculas</translation>
    </message>
    <message>
        <source>MAIÚSCULAS</source>
        <translation>MAYÚSCULAS</translation>
    </message>
    <message>
        <source>Primeira Letra Maiúscula</source>
        <translation>Primera Letra En Mayúscula</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>O destino “%1” já tem um item chamado:</source>
        <translation>El destino “%1” ya tiene un elemento llamado:</translation>
    </message>
    <message>
        <source>O destino “%1” já tem %2 itens com estes nomes:</source>
        <translation>El destino “%1” ya tiene %2 elementos con estos nombres:</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>restam %1</source>
        <translation>quedan %1</translation>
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
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Não foi possível apagar “%1”: %2</source>
        <translation>No se pudo eliminar “%1”: %2</translation>
    </message>
    <message>
        <source>Não foi possível esvaziar a Lixeira: %1</source>
        <translation>No se pudo vaciar la papelera: %1</translation>
    </message>
    <message>
        <source>Operação cancelada.</source>
        <translation>Operación cancelada.</translation>
    </message>
    <message>
        <source>“%1” é um socket ou um dispositivo, que não pode ser copiado</source>
        <translation>“%1” es un socket o un dispositivo, que no se puede copiar</translation>
    </message>
    <message>
        <source>a pasta “%1” aparece dentro de si mesma</source>
        <translation>la carpeta “%1” aparece dentro de sí misma</translation>
    </message>
    <message>
        <source>Não foi possível copiar “%1”: %2</source>
        <translation>No se pudo copiar “%1”: %2</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1”: %2</source>
        <translation>No se pudo mover “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” foi copiado, mas o original não pôde ser apagado: %2</source>
        <translation>“%1” se copió, pero no se pudo eliminar el original: %2</translation>
    </message>
    <message>
        <source>Não é possível mover “%1” para dentro de si mesmo.</source>
        <translation>No se puede mover “%1” dentro de sí mismo.</translation>
    </message>
    <message>
        <source>Não é possível copiar “%1” para dentro de si mesmo.</source>
        <translation>No se puede copiar “%1” dentro de sí mismo.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1” por ele mesmo.</source>
        <translation>No se puede reemplazar “%1” por sí mismo.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1”, porque ele contém o item que o substituiria.</source>
        <translation>No se puede reemplazar “%1” porque contiene el elemento que lo reemplazaría.</translation>
    </message>
    <message>
        <source>O item substituído “%1” ficou na Lixeira: %2</source>
        <translation>El elemento reemplazado “%1” quedó en la papelera: %2</translation>
    </message>
    <message>
        <source>Não foi possível tirar “%1” da Lixeira: %2</source>
        <translation>No se pudo sacar “%1” de la papelera: %2</translation>
    </message>
    <message>
        <source>Não foi possível pôr “%1” de volta: já existe um item com esse nome em “%2”.</source>
        <translation>No se pudo restaurar “%1”: ya existe un elemento con ese nombre en “%2”.</translation>
    </message>
    <message>
        <source>Movendo “%1” para %2</source>
        <translation>Moviendo “%1” a %2</translation>
    </message>
    <message>
        <source>Copiando “%1” para %2</source>
        <translation>Copiando “%1” a %2</translation>
    </message>
    <message>
        <source>Movendo “%1” para a Lixeira</source>
        <translation>Moviendo “%1” a la papelera</translation>
    </message>
    <message>
        <source>Movendo %1 itens para a Lixeira</source>
        <translation>Moviendo %1 elementos a la papelera</translation>
    </message>
    <message>
        <source>%1 de %2 itens</source>
        <translation>%1 de %2 elementos</translation>
    </message>
    <message>
        <source>Movendo %1 itens para %2</source>
        <translation>Moviendo %1 elementos a %2</translation>
    </message>
    <message>
        <source>Copiando %1 itens para %2</source>
        <translation>Copiando %1 elementos a %2</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Não foi possível desfazer %1 completamente.</source>
        <translation>No se pudo deshacer %1 por completo.</translation>
    </message>
    <message>
        <source>Nenhum navegador está instalado para abrir “%1”.</source>
        <translation>No hay ningún navegador web instalado para abrir “%1”.</translation>
    </message>
    <message>
        <source>Nenhum aplicativo sabe abrir “%1”.</source>
        <translation>Ninguna aplicación puede abrir “%1”.</translation>
    </message>
    <message>
        <source>Não foi possível abrir “%1”: %2</source>
        <translation>No se pudo abrir “%1”: %2</translation>
    </message>
    <message>
        <source>O aplicativo “%1” não foi encontrado.</source>
        <translation>No se encontró la aplicación “%1”.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode ficar vazio.</source>
        <translation>El nombre del archivo no puede estar vacío.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere /</source>
        <translation>El nombre del archivo no puede contener el carácter /</translation>
    </message>
    <message>
        <source>“%1” não pode ser usado como nome de arquivo.</source>
        <translation>“%1” no se puede usar como nombre de archivo.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere nulo.</source>
        <translation>El nombre del archivo no puede contener el carácter nulo.</translation>
    </message>
    <message>
        <source>O nome do arquivo é longo demais.</source>
        <translation>El nombre del archivo es demasiado largo.</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Não foi possível abrir o terminal.</source>
        <translation>No se pudo abrir la terminal.</translation>
    </message>
    <message>
        <source>Nenhum emulador de terminal foi encontrado.</source>
        <translation>No se encontró ningún emulador de terminal.</translation>
    </message>
    <message>
        <source>Não foi possível preparar o terminal: %1</source>
        <translation>No se pudo preparar la terminal: %1</translation>
    </message>
    <message>
        <source>a pasta %1 não pertence ao usuário</source>
        <translation>la carpeta %1 no pertenece al usuario</translation>
    </message>
    <message>
        <source>não há pasta de execução do usuário</source>
        <translation>no hay carpeta de ejecución del usuario</translation>
    </message>
    <message>
        <source>“%1” já está na Lixeira.</source>
        <translation>“%1” ya está en la papelera.</translation>
    </message>
    <message>
        <source>“%1” faz parte da Lixeira e não pode ir para ela.</source>
        <translation>“%1” forma parte de la papelera y no se puede mover a ella.</translation>
    </message>
    <message>
        <source>O volume de “%1” não tem uma Lixeira que o Quillbrook possa usar.</source>
        <translation>El volumen de “%1” no tiene una papelera que Quillbrook pueda usar.</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1” para a Lixeira: %2</source>
        <translation>No se pudo mover “%1” a la papelera: %2</translation>
    </message>
    <message>
        <source>; ficou como “%1”</source>
        <translation>; ahora se llama “%1”</translation>
    </message>
    <message>
        <source>Fotos e imagens</source>
        <translation>Fotos e imágenes</translation>
    </message>
    <message>
        <source>Músicas e áudio</source>
        <translation>Música y audio</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Compactados e instaladores</source>
        <translation>Archivos comprimidos e instaladores</translation>
    </message>
    <message>
        <source>Desenvolvimento</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Caches e temporários</source>
        <translation>Cachés y archivos temporales</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Não foi possível analisar “%1”: %2</source>
        <translation>No se pudo analizar “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” é um volume e não pode ir para a Lixeira.</source>
        <translation>“%1” es un volumen y no se puede mover a la papelera.</translation>
    </message>
    <message>
        <source>A pasta pessoal não pode ir para a Lixeira.</source>
        <translation>La carpeta personal no se puede mover a la papelera.</translation>
    </message>
    <message>
        <source>“%1” é a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>“%1” es la carpeta que se está analizando y no se puede mover a la papelera.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Não há programa para compartilhar os arquivos.</source>
        <translation>No hay ningún programa con el que compartir los archivos.</translation>
    </message>
    <message>
        <source>Não foi possível compartilhar: %1</source>
        <translation>No se pudo compartir: %1</translation>
    </message>
    <message>
        <source>Permita que o Quillbrook veja a Lixeira</source>
        <translation>Permita que Quillbrook vea la papelera</translation>
    </message>
    <message>
        <source>Clique em Permitir para que o Quillbrook leia a Lixeira. Se a pasta da Lixeira estiver com permissões erradas, abra a pasta que a contém e corrija-as.</source>
        <translation>Pulse Permitir para que Quillbrook pueda leer la papelera. Si la carpeta de la papelera tiene permisos incorrectos, abra la carpeta que la contiene y corríjalos.</translation>
    </message>
    <message>
        <source>Permitir</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Abrir a pasta da Lixeira…</source>
        <translation>Abrir la carpeta de la papelera…</translation>
    </message>
    <message>
        <source>Para ver a Lixeira, o Quillbrook precisa de permissão</source>
        <translation>Quillbrook necesita permiso para ver la papelera</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta pasta</source>
        <translation>No se pudo abrir esta carpeta</translation>
    </message>
    <message>
        <source>As permissões desta pasta não deixam sua conta ver o que ela contém. Quem é dono dela (ou o administrador do sistema) pode liberar o acesso.</source>
        <translation>Los permisos de esta carpeta no dejan que su cuenta vea lo que contiene. Su propietario (o el administrador del sistema) puede darle acceso.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira…</source>
        <translation>Vaciar la papelera…</translation>
    </message>
    <message>
        <source>Pesquisando…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>A Lixeira está vazia.</source>
        <translation>La papelera está vacía.</translation>
    </message>
    <message>
        <source>Esta pasta está vazia.</source>
        <translation>Esta carpeta está vacía.</translation>
    </message>
    <message>
        <source>Nenhum item corresponde à pesquisa.</source>
        <translation>Ningún elemento coincide con la búsqueda.</translation>
    </message>
    <message>
        <source>Verifique a ortografia ou tente outros filtros.</source>
        <translation>Compruebe la ortografía o pruebe otros filtros.</translation>
    </message>
    <message>
        <source>Tente ativar “Todas as subpastas” em Opções de pesquisa.</source>
        <translation>Pruebe a activar “Todas las subcarpetas” en Opciones de búsqueda.</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Nova pasta</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Documento de texto</source>
        <translation>Documento de texto</translation>
    </message>
    <message>
        <source>Novo Documento de Texto</source>
        <translation>Nuevo documento de texto</translation>
    </message>
    <message>
        <source>Copiar caminho</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Abrir no Terminal</source>
        <translation>Abrir en la terminal</translation>
    </message>
    <message>
        <source>Analisar uso do disco desta pasta</source>
        <translation>Analizar el uso del disco de esta carpeta</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Mostrar na pasta</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Tirar da Lixeira…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Abrir em nova aba</source>
        <translation>Abrir en una pestaña nueva</translation>
    </message>
    <message>
        <source>Analisar uso do disco</source>
        <translation>Analizar el uso del disco</translation>
    </message>
    <message>
        <source>Abrir local do arquivo</source>
        <translation>Abrir la ubicación del archivo</translation>
    </message>
    <message>
        <source>Abrir no visualizador</source>
        <translation>Abrir en el visor</translation>
    </message>
    <message>
        <source>Abrir com</source>
        <translation>Abrir con</translation>
    </message>
    <message>
        <source>Visualização Rápida</source>
        <translation>Vista rápida</translation>
    </message>
    <message>
        <source>Desafixar do Acesso rápido</source>
        <translation>Desanclar de Acceso rápido</translation>
    </message>
    <message>
        <source>Fixar no Acesso rápido</source>
        <translation>Anclar en Acceso rápido</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Renomear %1 itens…</source>
        <translation>Renombrar %1 elementos…</translation>
    </message>
    <message>
        <source>Remover dos Favoritos</source>
        <translation>Quitar de Favoritos</translation>
    </message>
    <message>
        <source>Adicionar aos Favoritos</source>
        <translation>Añadir a Favoritos</translation>
    </message>
    <message>
        <source>Compartilhar</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Compactar para arquivo ZIP</source>
        <translation>Comprimir en archivo ZIP</translation>
    </message>
    <message>
        <source>Extrair tudo</source>
        <translation>Extraer todo</translation>
    </message>
    <message>
        <source>%1 (padrão)</source>
        <translation>%1 (predeterminada)</translation>
    </message>
    <message>
        <source>Outro…</source>
        <translation>Otra…</translation>
    </message>
    <message>
        <source>Escolha o aplicativo para abrir “%1”:</source>
        <translation>Elija la aplicación para abrir “%1”:</translation>
    </message>
    <message>
        <source>o app</source>
        <translation>la app</translation>
    </message>
    <message>
        <source>Não foi possível encerrar “%1”.</source>
        <translation>No se pudo cerrar “%1”.</translation>
    </message>
    <message>
        <source>Este processo pertence a outro usuário ou ao sistema, e o Quillbrook não tem permissão para encerrá-lo.</source>
        <translation>Este proceso pertenece a otro usuario o al sistema, y Quillbrook no tiene permiso para finalizarlo.</translation>
    </message>
    <message>
        <source>Não foi possível encerrar o processo %1: %2.</source>
        <translation>No se pudo finalizar el proceso %1: %2.</translation>
    </message>
    <message>
        <source>“%1” contém a pasta pessoal ou a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>“%1” contiene la carpeta personal o la carpeta que se está analizando y no se puede mover a la papelera.</translation>
    </message>
    <message>
        <source>Não há espaço livre suficiente para extrair “%1”.</source>
        <translation>No hay suficiente espacio libre para extraer “%1”.</translation>
    </message>
    <message>
        <source>“%1” não é um arquivo comum. O Quillbrook começou com as configurações padrão.</source>
        <translation>“%1” no es un archivo normal. Quillbrook se inició con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>Não foi possível ler as configurações. O arquivo antigo foi guardado como “%1”.</source>
        <translation>No se pudo leer la configuración. El archivo antiguo se guardó como “%1”.</translation>
    </message>
    <message>
        <source>Crítica</source>
        <translation>Crítica</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Advertencia</translation>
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
        <translation>Tamaño actual</translation>
    </message>
    <message>
        <source>Em uso</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Criptografado</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Onde fica</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Pressão de memória</source>
        <translation>Presión de memoria</translation>
    </message>
    <message>
        <source>Lido desde que ligou</source>
        <translation>Leído desde el arranque</translation>
    </message>
    <message>
        <source>Gravado desde que ligou</source>
        <translation>Escrito desde el arranque</translation>
    </message>
    <message>
        <source>Ligado há</source>
        <translation>Encendido desde hace</translation>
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
        <translation>Activado</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Link PCIe</source>
        <translation>Enlace PCIe</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>SSD (estado sólido)</source>
        <translation>SSD (estado sólido)</translation>
    </message>
    <message>
        <source>HD (disco rígido)</source>
        <translation>HDD (disco duro)</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Externo</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>Interno</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Saúde (SMART)</source>
        <translation>Salud (SMART)</translation>
    </message>
    <message>
        <source>Tamanho físico</source>
        <translation>Tamaño físico</translation>
    </message>
    <message>
        <source>Tamanho do bloco</source>
        <translation>Tamaño de bloque</translation>
    </message>
    <message>
        <source>Removível</source>
        <translation>Extraíble</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Cartão de memória (SD/MMC)</source>
        <translation>Tarjeta de memoria (SD/MMC)</translation>
    </message>
    <message>
        <source>Virtio (máquina virtual)</source>
        <translation>Virtio (máquina virtual)</translation>
    </message>
    <message>
        <source>Imagem de disco</source>
        <translation>Imagen de disco</translation>
    </message>
    <message>
        <source>OK — verificado</source>
        <translation>Correcto — verificado</translation>
    </message>
    <message>
        <source>⚠️ Falhando — faça backup agora</source>
        <translation>⚠️ Fallando — haga una copia de seguridad ya</translation>
    </message>
    <message>
        <source>Não informado por este disco</source>
        <translation>Este disco no lo informa</translation>
    </message>
    <message>
        <source>EFI (inicialização)</source>
        <translation>EFI (arranque)</translation>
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
        <translation>Datos (sus archivos y apps)</translation>
    </message>
    <message>
        <source>Pré-inicialização</source>
        <translation>Prearranque</translation>
    </message>
    <message>
        <source>Memória virtual (swap)</source>
        <translation>Memoria virtual (swap)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Montado em</source>
        <translation>Montado en</translation>
    </message>
    <message>
        <source>Sistema de arquivos</source>
        <translation>Sistema de archivos</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Usado</source>
        <translation>Usado</translation>
    </message>
    <message>
        <source>Criptografia</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Ativada</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>Protección</translation>
    </message>
    <message>
        <source>Somente leitura</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 d %2 h</translation>
    </message>
    <message>
        <source>“%1” será apagado para sempre. Não dá para desfazer.</source>
        <translation>“%1” se eliminará para siempre. No se puede deshacer.</translation>
    </message>
    <message>
        <source>%1 itens serão apagados para sempre. Não dá para desfazer.</source>
        <translation>%1 elementos se eliminarán para siempre. No se puede deshacer.</translation>
    </message>
    <message>
        <source>“%1” vai para a Lixeira.</source>
        <translation>“%1” irá a la papelera.</translation>
    </message>
    <message>
        <source>%1 itens vão para a Lixeira.</source>
        <translation>%1 elementos irán a la papelera.</translation>
    </message>
    <message>
        <source>%1

Os arquivos substituídos vão para a Lixeira.</source>
        <translation>%1

Los archivos reemplazados van a la papelera.</translation>
    </message>
    <message>
        <source>Permissões do Quillbrook</source>
        <translation>Permisos de Quillbrook</translation>
    </message>
    <message>
        <source>Sobre o Quillbrook</source>
        <translation>Acerca de Quillbrook</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Este computador</source>
        <translation>Este equipo</translation>
    </message>
    <message>
        <source>Acesso rápido</source>
        <translation>Acceso rápido</translation>
    </message>
    <message>
        <source>Detalhes do disco…</source>
        <translation>Detalles del disco…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Substituir ou ignorar arquivos</source>
        <translation>Reemplazar u omitir archivos</translation>
    </message>
    <message>
        <source>Substituir os arquivos no destino</source>
        <translation>Reemplazar los archivos en el destino</translation>
    </message>
    <message>
        <source>Ignorar estes arquivos</source>
        <translation>Omitir estos archivos</translation>
    </message>
    <message>
        <source>Manter ambos (renomear os novos)</source>
        <translation>Mantener ambos (renombrar los nuevos)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Esvaziar a Lixeira?</source>
        <translation>¿Vaciar la papelera?</translation>
    </message>
    <message>
        <source>Todos os itens da Lixeira serão apagados para sempre. Não dá para desfazer.</source>
        <translation>Todos los elementos de la papelera se eliminarán para siempre. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira</source>
        <translation>Vaciar la papelera</translation>
    </message>
    <message>
        <source>Excluir permanentemente?</source>
        <translation>¿Eliminar permanentemente?</translation>
    </message>
    <message>
        <source>Excluir permanentemente</source>
        <translation>Eliminar permanentemente</translation>
    </message>
    <message>
        <source>Mover para a Lixeira?</source>
        <translation>¿Mover a la papelera?</translation>
    </message>
    <message>
        <source>Mover para a Lixeira</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Nova aba</source>
        <translation>Nueva pestaña</translation>
    </message>
    <message>
        <source>Duplicar aba</source>
        <translation>Duplicar pestaña</translation>
    </message>
    <message>
        <source>Fechar aba</source>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>Fechar outras abas</source>
        <translation>Cerrar las demás pestañas</translation>
    </message>
    <message>
        <source>Conectar a servidor…</source>
        <translation>Conectar a un servidor…</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Abrir a barra de menus</source>
        <translation>Abrir la barra de menús</translation>
    </message>
    <message>
        <source>Abrir o menu de contexto</source>
        <translation>Abrir el menú contextual</translation>
    </message>
    <message>
        <source>%1 (sem contar pastas)</source>
        <translation>%1 (sin contar carpetas)</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Criado</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Tela cheia</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Não foi possível reproduzir este arquivo.</source>
        <translation>No se puede reproducir este archivo.</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Fechar o visualizador (Esc)</source>
        <translation>Cerrar el visor (Esc)</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Diminuir zoom (−)</source>
        <translation>Alejar (−)</translation>
    </message>
    <message>
        <source>Ajustar à janela (0)</source>
        <translation>Ajustar a la ventana (0)</translation>
    </message>
    <message>
        <source>Aumentar zoom (+)</source>
        <translation>Acercar (+)</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar miniaturas</source>
        <translation>Mostrar u ocultar las miniaturas</translation>
    </message>
    <message>
        <source>Abrir no app padrão</source>
        <translation>Abrir en la app predeterminada</translation>
    </message>
    <message>
        <source>Excluir (vai para a Lixeira)</source>
        <translation>Eliminar (va a la papelera)</translation>
    </message>
    <message>
        <source>Selecione um arquivo para visualizar.</source>
        <translation>Seleccione un archivo para previsualizarlo.</translation>
    </message>
    <message>
        <source>%1 itens selecionados</source>
        <translation>%1 elementos seleccionados</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta imagem</source>
        <translation>No se puede abrir esta imagen</translation>
    </message>
    <message>
        <source>Expressão regular inválida</source>
        <translation>Expresión regular no válida</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>Nome repetido</source>
        <translation>Nombre repetido</translation>
    </message>
    <message>
        <source>Já existe na pasta</source>
        <translation>Ya existe en la carpeta</translation>
    </message>
    <message>
        <source>Renomear %1 itens</source>
        <translation>Renombrar %1 elementos</translation>
    </message>
    <message>
        <source>Resolva os conflitos em vermelho para continuar.</source>
        <translation>Resuelva los conflictos marcados en rojo para continuar.</translation>
    </message>
    <message>
        <source>%1 de %2 itens serão renomeados. Dá para desfazer com Ctrl+Z.</source>
        <translation>Se renombrarán %1 de %2 elementos. Se puede deshacer con Ctrl+Z.</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>Calculando…</translation>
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
        <translation>%1 archivo(s), %2 carpeta(s)</translation>
    </message>
    <message>
        <source>Abre com</source>
        <translation>Se abre con</translation>
    </message>
    <message>
        <source>Contém</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Criado em</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Modificado em</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Acessado em</source>
        <translation>Último acceso</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Prévia</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Numerar em sequência</source>
        <translation>Numerar en secuencia</translation>
    </message>
    <message>
        <source>ex.: Férias 2026</source>
        <translation>p. ej.: Vacaciones 2026</translation>
    </message>
    <message>
        <source>Nome base</source>
        <translation>Nombre base</translation>
    </message>
    <message>
        <source>Começar em %1</source>
        <translation>Empezar en %1</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>Reemplazar por</translation>
    </message>
    <message>
        <source>Expressão regular</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Diferenciar maiúsculas</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Aplicar a</source>
        <translation>Aplicar a</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Sufixo</source>
        <translation>Sufijo</translation>
    </message>
    <message>
        <source>Maiúsculas</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Dígitos: %1  (ex.: %2)</source>
        <translation>Dígitos: %1  (p. ej.: %2)</translation>
    </message>
    <message>
        <source>Discos</source>
        <translation>Discos</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Recentes</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Nova seção</source>
        <translation>Nueva sección</translation>
    </message>
    <message>
        <source>Mais de um item aparece como “%1”. Abra-o pela lista de arquivos.</source>
        <translation>Más de un elemento se muestra como “%1”. Ábralo desde la lista de archivos.</translation>
    </message>
    <message>
        <source>Resultados da pesquisa</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Pesquisar em %1</source>
        <translation>Buscar en %1</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Crescente</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Itens ocultos</source>
        <translation>Elementos ocultos</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no Quillbrook</source>
        <translation>Abrir fotos y vídeos en Quillbrook</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Limpar seleção</source>
        <translation>Anular la selección</translation>
    </message>
    <message>
        <source>Abrir o Monitor</source>
        <translation>Abrir el Monitor</translation>
    </message>
    <message>
        <source>Todas as subpastas</source>
        <translation>Todas las subcarpetas</translation>
    </message>
    <message>
        <source>Conteúdo dos arquivos</source>
        <translation>Contenido de los archivos</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Ontem</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Esta semana</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Semana passada</source>
        <translation>La semana pasada</translation>
    </message>
    <message>
        <source>Este mês</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Mês passado</source>
        <translation>El mes pasado</translation>
    </message>
    <message>
        <source>Este ano</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Ano passado</source>
        <translation>El año pasado</translation>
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
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Arquivo compactado</source>
        <translation>Archivo comprimido</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Código-fonte</source>
        <translation>Código fuente</translation>
    </message>
    <message>
        <source>Vazio (0 KB)</source>
        <translation>Vacío (0 KB)</translation>
    </message>
    <message>
        <source>Minúsculo (0 – 16 KB)</source>
        <translation>Diminuto (0 – 16 KB)</translation>
    </message>
    <message>
        <source>Pequeno (16 KB – 1 MB)</source>
        <translation>Pequeño (16 KB – 1 MB)</translation>
    </message>
    <message>
        <source>Médio (1 – 128 MB)</source>
        <translation>Mediano (1 – 128 MB)</translation>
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
        <translation>Cómo buscar</translation>
    </message>
    <message>
        <source>Velna — nome contém, sem diferenciar maiúsculas</source>
        <translation>Velna — el nombre contiene, sin distinguir mayúsculas</translation>
    </message>
    <message>
        <source>&quot;Velna&quot; — exatamente assim</source>
        <translation>&quot;Velna&quot; — exactamente así</translation>
    </message>
    <message>
        <source>.pfx  ou  *.pfx — por extensão</source>
        <translation>.pfx  o  *.pfx — por extensión</translation>
    </message>
    <message>
        <source>rel*2026  foto?.jpg — curingas</source>
        <translation>inf*2026  foto?.jpg — comodines</translation>
    </message>
    <message>
        <source>contrato OR proposta — um ou outro</source>
        <translation>contrato OR propuesta — uno u otro</translation>
    </message>
    <message>
        <source>contrato -rascunho — excluir palavra</source>
        <translation>contrato -borrador — excluir una palabra</translation>
    </message>
    <message>
        <source>nome:  conteúdo:  ext:  tipo:  data:  tamanho:</source>
        <translation>name:  content:  ext:  type:  date:  size:</translation>
    </message>
    <message>
        <source>Parar pesquisa</source>
        <translation>Detener la búsqueda</translation>
    </message>
    <message>
        <source>Fechar pesquisa</source>
        <translation>Cerrar la búsqueda</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 elemento</translation>
    </message>
    <message>
        <source>%1 itens</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>%1 (limite atingido)</source>
        <translation>%1 (límite alcanzado)</translation>
    </message>
    <message>
        <source>Pesquisando em %1 e subpastas…</source>
        <translation>Buscando en %1 y sus subcarpetas…</translation>
    </message>
    <message>
        <source>%1 item selecionado</source>
        <translation>%1 elemento seleccionado</translation>
    </message>
    <message>
        <source>Pesquisa nesta pasta e em todas as subpastas, pelo nome e pelo conteúdo. Filtros: tipo:pdf  ext:docx  data:hoje  tamanho:&gt;10MB  -excluir</source>
        <translation>Busca en esta carpeta y en todas sus subcarpetas, por nombre y por contenido. Filtros: type:pdf  ext:docx  date:today  size:&gt;10MB  -excluir</translation>
    </message>
    <message>
        <source>Limpar pesquisa (Esc)</source>
        <translation>Borrar la búsqueda (Esc)</translation>
    </message>
    <message>
        <source>Classificar</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Ver mais</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Opções de pesquisa</source>
        <translation>Opciones de búsqueda</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar o painel de detalhes e visualização</source>
        <translation>Mostrar u ocultar el panel de detalles y vista previa</translation>
    </message>
    <message>
        <source>O servidor foi conectado, mas não tem uma pasta local para abrir.</source>
        <translation>El servidor se conectó, pero no tiene una carpeta local que abrir.</translation>
    </message>
    <message>
        <source>Endereço inválido. Use, por exemplo, %1</source>
        <translation>Dirección no válida. Use, por ejemplo, %1</translation>
    </message>
    <message>
        <source>Conectar a servidor</source>
        <translation>Conectar a un servidor</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Exemplos: %1</source>
        <translation>Ejemplos: %1</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Senha do servidor</source>
        <translation>Contraseña del servidor</translation>
    </message>
    <message>
        <source>Conectar como convidado</source>
        <translation>Conectar como invitado</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Domínio</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Esquecer a senha imediatamente</source>
        <translation>Olvidar la contraseña inmediatamente</translation>
    </message>
    <message>
        <source>Lembrar a senha até encerrar a sessão</source>
        <translation>Recordar la contraseña hasta cerrar la sesión</translation>
    </message>
    <message>
        <source>Lembrar a senha para sempre</source>
        <translation>Recordar la contraseña para siempre</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações em “%1”.</source>
        <translation>No se pudo guardar la configuración en “%1”.</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Subir um nível</source>
        <translation>Subir un nivel</translation>
    </message>
    <message>
        <source>Editar caminho</source>
        <translation>Editar la ruta</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — com vários itens selecionados, renomeia todos de uma vez</source>
        <translation>%1 — con varios elementos seleccionados, los renombra todos a la vez</translation>
    </message>
    <message>
        <source>há um ponto de montagem em “%1”</source>
        <translation>hay un punto de montaje en “%1”</translation>
    </message>
    <message>
        <source>%1, novo nome: %2</source>
        <translation>%1, nombre nuevo: %2</translation>
    </message>
    <message>
        <source>smb://servidor/pasta</source>
        <translation>smb://servidor/carpeta</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>smb://192.168.1.20/compartilhado (Windows/NAS) · afp://servidor.local · nfs://servidor/exportacao · https://webdav.example.com/arquivos</source>
        <translation>smb://192.168.1.20/compartido (Windows/NAS) · afp://servidor.local · nfs://servidor/export · https://webdav.example.com/archivos</translation>
    </message>
    <message>
        <source>Barra lateral</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>Abas</source>
        <translation>Pestañas</translation>
    </message>
    <message>
        <source>Item anterior</source>
        <translation>Elemento anterior</translation>
    </message>
    <message>
        <source>Próximo item</source>
        <translation>Elemento siguiente</translation>
    </message>
    <message>
        <source>Carregando imagem</source>
        <translation>Cargando la imagen</translation>
    </message>
    <message>
        <source>Solte para adicionar à Mesa de trabalho</source>
        <translation>Suelte para añadir a la Mesa de trabajo</translation>
    </message>
    <message>
        <source>Pastas → Acesso rápido · Apps → Apps · Arquivos → Favoritos</source>
        <translation>Carpetas → Acceso rápido · Apps → Apps · Archivos → Favoritos</translation>
    </message>
    <message>
        <source>Boa noite</source>
        <translation>Buenas noches</translation>
    </message>
    <message>
        <source>Bom dia</source>
        <translation>Buenos días</translation>
    </message>
    <message>
        <source>Boa tarde</source>
        <translation>Buenas tardes</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolagem</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Ver todas as seções numa rolagem ou uma seção por aba</source>
        <translation>Ver todas las secciones en un solo desplazamiento o una sección por pestaña</translation>
    </message>
    <message>
        <source>Crie uma seção sua e arraste arquivos, pastas e apps para ela</source>
        <translation>Cree una sección propia y arrastre a ella archivos, carpetas y apps</translation>
    </message>
    <message>
        <source>Clique duplo para renomear · arraste para reordenar · solte itens aqui</source>
        <translation>Doble clic para renombrar · arrastre para reordenar · suelte elementos aquí</translation>
    </message>
    <message>
        <source>Todas as seções</source>
        <translation>Todas las secciones</translation>
    </message>
    <message>
        <source>Renomear seção</source>
        <translation>Renombrar la sección</translation>
    </message>
    <message>
        <source>Nova seção depois desta</source>
        <translation>Nueva sección después de esta</translation>
    </message>
    <message>
        <source>Excluir seção</source>
        <translation>Eliminar la sección</translation>
    </message>
    <message>
        <source>Seções</source>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>Tudo</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Nome da seção</source>
        <translation>Nombre de la sección</translation>
    </message>
    <message>
        <source>Arraste para mudar a ordem das seções</source>
        <translation>Arrastre para cambiar el orden de las secciones</translation>
    </message>
    <message>
        <source>Clique duplo para renomear</source>
        <translation>Doble clic para renombrar</translation>
    </message>
    <message>
        <source>Voltar ao nome original (%1)</source>
        <translation>Volver al nombre original (%1)</translation>
    </message>
    <message>
        <source>Nova seção abaixo</source>
        <translation>Nueva sección debajo</translation>
    </message>
    <message>
        <source>Excluir seção…</source>
        <translation>Eliminar la sección…</translation>
    </message>
    <message>
        <source>Excluir a seção “%1”?</source>
        <translation>¿Eliminar la sección “%1”?</translation>
    </message>
    <message>
        <source>Analisar…</source>
        <translation>Analizar…</translation>
    </message>
    <message>
        <source>Analisar novamente</source>
        <translation>Volver a analizar</translation>
    </message>
    <message>
        <source>Analisado %1</source>
        <translation>Analizado %1</translation>
    </message>
    <message>
        <source>Analisar este disco</source>
        <translation>Analizar este disco</translation>
    </message>
    <message>
        <source>Pasta atual (%1)</source>
        <translation>Carpeta actual (%1)</translation>
    </message>
    <message>
        <source>Disco inteiro: %1</source>
        <translation>Disco entero: %1</translation>
    </message>
    <message>
        <source>Escolher pasta…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Escolher pasta</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Analisar</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Mover %1 itens para a Lixeira</source>
        <translation>Mover %1 elementos a la papelera</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 (%2) vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 (%2) irán a la papelera. El espacio solo se libera realmente cuando se vacía la papelera. Se puede deshacer con Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 irán a la papelera. El espacio solo se libera realmente cuando se vacía la papelera. Se puede deshacer con Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>o disco inteiro</source>
        <translation>el disco entero</translation>
    </message>
    <message>
        <source>agora</source>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>há %1 minuto</source>
        <translation>hace %1 minuto</translation>
    </message>
    <message>
        <source>há %1 minutos</source>
        <translation>hace %1 minutos</translation>
    </message>
    <message>
        <source>há %1 hora</source>
        <translation>hace %1 hora</translation>
    </message>
    <message>
        <source>há %1 horas</source>
        <translation>hace %1 horas</translation>
    </message>
    <message>
        <source>ontem</source>
        <translation>ayer</translation>
    </message>
    <message>
        <source>há %1 dia</source>
        <translation>hace %1 día</translation>
    </message>
    <message>
        <source>há %1 dias</source>
        <translation>hace %1 días</translation>
    </message>
    <message>
        <source>há %1 semana</source>
        <translation>hace %1 semana</translation>
    </message>
    <message>
        <source>há %1 semanas</source>
        <translation>hace %1 semanas</translation>
    </message>
    <message>
        <source>há %1 mês</source>
        <translation>hace %1 mes</translation>
    </message>
    <message>
        <source>há %1 meses</source>
        <translation>hace %1 meses</translation>
    </message>
    <message>
        <source>há %1 ano</source>
        <translation>hace %1 año</translation>
    </message>
    <message>
        <source>há %1 anos</source>
        <translation>hace %1 años</translation>
    </message>
    <message>
        <source>Outros itens menores (%1 arquivos)</source>
        <translation>Otros elementos más pequeños (%1 archivos)</translation>
    </message>
    <message>
        <source>%1 arq.</source>
        <translation>%1 arch.</translation>
    </message>
    <message>
        <source>Por tipo</source>
        <translation>Por tipo</translation>
    </message>
    <message>
        <source>Gráfico por tipo</source>
        <translation>Gráfico por tipo</translation>
    </message>
    <message>
        <source>no total</source>
        <translation>en total</translation>
    </message>
    <message>
        <source>Descubra o que ocupa espaço</source>
        <translation>Descubra qué ocupa espacio</translation>
    </message>
    <message>
        <source>Escolha um disco acima ou uma pasta em “Analisar…”.</source>
        <translation>Elija un disco arriba o una carpeta en “Analizar…”.</translation>
    </message>
    <message>
        <source>Analisar a pasta pessoal</source>
        <translation>Analizar la carpeta personal</translation>
    </message>
    <message>
        <source>Análise em %1 s. Tamanhos = espaço ocupado no disco.</source>
        <translation>Analizado en %1 s. Tamaños = espacio ocupado en el disco.</translation>
    </message>
    <message>
        <source>Itens da pasta</source>
        <translation>Elementos de la carpeta</translation>
    </message>
    <message>
        <source>%1 — %2 arquivos</source>
        <translation>%1 — %2 archivos</translation>
    </message>
    <message>
        <source>Mostrar a pasta em nova aba</source>
        <translation>Mostrar la carpeta en una pestaña nueva</translation>
    </message>
    <message>
        <source>Mover para a Lixeira…</source>
        <translation>Mover a la papelera…</translation>
    </message>
    <message>
        <source>Maiores arquivos</source>
        <translation>Archivos más grandes</translation>
    </message>
    <message>
        <source>Mostrar menos</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Mostrar mais</source>
        <translation>Mostrar más</translation>
    </message>
    <message>
        <source>%1 arquivos — %2</source>
        <translation>%1 archivos — %2</translation>
    </message>
    <message>
        <source>Analisando %1…</source>
        <translation>Analizando %1…</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Atualizando a análise… %1</source>
        <translation>Actualizando el análisis… %1</translation>
    </message>
    <message>
        <source>Mover para a Lixeira (Ctrl+Delete)</source>
        <translation>Mover a la papelera (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Limpar seleção (Esc)</source>
        <translation>Anular la selección (Esc)</translation>
    </message>
    <message>
        <source>%1 pasta(s) do sistema ou de outros usuários não puderam ser lidas por falta de permissão e não entram nos totais.</source>
        <translation>No se pudieron leer %1 carpeta(s) del sistema o de otros usuarios por falta de permisos, y no se incluyen en los totales.</translation>
    </message>
    <message>
        <source>Ver quais pastas</source>
        <translation>Ver qué carpetas</translation>
    </message>
    <message>
        <source>Clique para analisar o disco inteiro</source>
        <translation>Pulse para analizar el disco entero</translation>
    </message>
    <message>
        <source>Detalhes do disco: marca, modelo, saúde, partições e swap</source>
        <translation>Detalles del disco: marca, modelo, salud, particiones y swap</translation>
    </message>
    <message>
        <source>%1 livres de %2</source>
        <translation>%1 libres de %2</translation>
    </message>
    <message>
        <source>Arraste arquivos para cá para tê-los sempre à mão.</source>
        <translation>Arrastre archivos aquí para tenerlos siempre a mano.</translation>
    </message>
    <message>
        <source>Os arquivos que você abrir aparecerão aqui.</source>
        <translation>Los archivos que abra aparecerán aquí.</translation>
    </message>
    <message>
        <source>Livre no contêiner: %1</source>
        <translation>Libre en el contenedor: %1</translation>
    </message>
    <message>
        <source>Arquivos de swap (%1, %2)</source>
        <translation>Archivos de swap (%1, %2)</translation>
    </message>
    <message>
        <source>Disco físico</source>
        <translation>Disco físico</translation>
    </message>
    <message>
        <source>Partições — %1</source>
        <translation>Particiones — %1</translation>
    </message>
    <message>
        <source>Swap (memória virtual)</source>
        <translation>Swap (memoria virtual)</translation>
    </message>
    <message>
        <source>Atividade</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Detalhes do disco</source>
        <translation>Detalles del disco</translation>
    </message>
    <message>
        <source>Lendo informações do disco…</source>
        <translation>Leyendo la información del disco…</translation>
    </message>
    <message>
        <source>&amp;Refazer</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Nova janela</source>
        <translation>&amp;Nueva ventana</translation>
    </message>
    <message>
        <source>Nova &amp;aba</source>
        <translation>Nueva &amp;pestaña</translation>
    </message>
    <message>
        <source>&amp;Fechar aba</source>
        <translation>&amp;Cerrar pestaña</translation>
    </message>
    <message>
        <source>&amp;Próxima aba</source>
        <translation>Pestaña si&amp;guiente</translation>
    </message>
    <message>
        <source>Aba an&amp;terior</source>
        <translation>Pestaña an&amp;terior</translation>
    </message>
    <message>
        <source>&amp;Conectar a servidor…</source>
        <translation>C&amp;onectar a un servidor…</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Configurações…</source>
        <translation>&amp;Configuración…</translation>
    </message>
    <message>
        <source>&amp;Permissões do Quillbrook…</source>
        <translation>&amp;Permisos de Quillbrook…</translation>
    </message>
    <message>
        <source>&amp;Site do Quillbrook</source>
        <translation>Sitio &amp;web de Quillbrook</translation>
    </message>
    <message>
        <source>&amp;Verificar atualizações…</source>
        <translation>Buscar act&amp;ualizaciones…</translation>
    </message>
    <message>
        <source>S&amp;obre o Quillbrook</source>
        <translation>&amp;Acerca de Quillbrook</translation>
    </message>
    <message>
        <source>Só a seção sai da Mesa de trabalho. Os arquivos, pastas e apps continuam onde estão.</source>
        <translation>Solo la sección sale de la Mesa de trabajo. Los archivos, carpetas y apps siguen donde están.</translation>
    </message>
    <message>
        <source>Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção.</source>
        <translation>Arrastre aquí archivos, carpetas o apps, desde cualquier lugar o desde otra sección.</translation>
    </message>
    <message>
        <source>Detalhes do disco — %1</source>
        <translation>Detalles del disco — %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Uso total</source>
        <translation>Uso total</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Ocioso</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>Procesos</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Hilos</translation>
    </message>
    <message>
        <source>Processos e threads aparecem depois de abrir a aba Processos uma vez.</source>
        <translation>Los procesos y los hilos aparecen después de abrir una vez la pestaña Procesos.</translation>
    </message>
    <message>
        <source>%1 núcleos — uso nos últimos 90 segundos</source>
        <translation>%1 núcleos — uso en los últimos 90 segundos</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>Composición</translation>
    </message>
    <message>
        <source>Conectada</source>
        <translation>Residente</translation>
    </message>
    <message>
        <source>Comprimida</source>
        <translation>Comprimida</translation>
    </message>
    <message>
        <source>Arquivos em cache</source>
        <translation>Archivos en caché</translation>
    </message>
    <message>
        <source>Swap usado</source>
        <translation>Swap usado</translation>
    </message>
    <message>
        <source>A memória está apertada: o sistema está comprimindo e usando o disco (swap). Feche apps que não está usando — veja quem mais consome na aba Processos, ordenando por Memória.</source>
        <translation>La memoria está al límite: el sistema está comprimiendo y usando el disco (swap). Cierre las apps que no esté usando; vea cuáles consumen más en la pestaña Procesos, ordenando por Memoria.</translation>
    </message>
    <message>
        <source>%1 em uso de %2</source>
        <translation>%1 en uso de %2</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Leitura e gravação de todos os discos</source>
        <translation>Lecturas y escrituras de todos los discos</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Gravação</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Ver o que ocupa espaço</source>
        <translation>Ver qué ocupa espacio</translation>
    </message>
    <message>
        <source>Rede</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Todas as conexões (Wi-Fi, cabo, VPN)</source>
        <translation>Todas las conexiones (Wi-Fi, cable, VPN)</translation>
    </message>
    <message>
        <source>Recebido</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Recebendo ↓</source>
        <translation>Recibiendo ↓</translation>
    </message>
    <message>
        <source>Enviando ↑</source>
        <translation>Enviando ↑</translation>
    </message>
    <message>
        <source>Conectada (sistema)</source>
        <translation>Residente (sistema)</translation>
    </message>
    <message>
        <source>Desempenho</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Ligado há %1</source>
        <translation>Encendido desde hace %1</translation>
    </message>
    <message>
        <source>%1 núcleos</source>
        <translation>%1 núcleos</translation>
    </message>
    <message>
        <source>L %1 · G %2</source>
        <translation>L %1 · E %2</translation>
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
        <translation>Mis procesos</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>“%1” não é um aplicativo confiável e não abre arquivos.</source>
        <translation>“%1” no es una aplicación de confianza y no abre archivos.</translation>
    </message>
    <message>
        <source>em %1 minuto</source>
        <translation>dentro de %1 minuto</translation>
    </message>
    <message>
        <source>em %1 minutos</source>
        <translation>dentro de %1 minutos</translation>
    </message>
    <message>
        <source>em %1 hora</source>
        <translation>dentro de %1 hora</translation>
    </message>
    <message>
        <source>em %1 horas</source>
        <translation>dentro de %1 horas</translation>
    </message>
    <message>
        <source>em %1 dia</source>
        <translation>dentro de %1 día</translation>
    </message>
    <message>
        <source>em %1 dias</source>
        <translation>dentro de %1 días</translation>
    </message>
    <message>
        <source>em %1 semana</source>
        <translation>dentro de %1 semana</translation>
    </message>
    <message>
        <source>em %1 semanas</source>
        <translation>dentro de %1 semanas</translation>
    </message>
    <message>
        <source>em %1 mês</source>
        <translation>dentro de %1 mes</translation>
    </message>
    <message>
        <source>em %1 meses</source>
        <translation>dentro de %1 meses</translation>
    </message>
    <message>
        <source>em %1 ano</source>
        <translation>dentro de %1 año</translation>
    </message>
    <message>
        <source>em %1 anos</source>
        <translation>dentro de %1 años</translation>
    </message>
    <message>
        <source>amanhã</source>
        <translation>mañana</translation>
    </message>
    <message>
        <source>próxima semana</source>
        <translation>la próxima semana</translation>
    </message>
    <message>
        <source>semana passada</source>
        <translation>la semana pasada</translation>
    </message>
    <message>
        <source>próximo mês</source>
        <translation>el próximo mes</translation>
    </message>
    <message>
        <source>mês passado</source>
        <translation>el mes pasado</translation>
    </message>
    <message>
        <source>próximo ano</source>
        <translation>el próximo año</translation>
    </message>
    <message>
        <source>ano passado</source>
        <translation>el año pasado</translation>
    </message>
    <message>
        <source>Remover dos Recentes</source>
        <translation>Quitar de Recientes</translation>
    </message>
    <message>
        <source>Abrir local</source>
        <translation>Abrir la ubicación</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Forçar</source>
        <translation>Forzar</translation>
    </message>
    <message>
        <source>Lendo processos…</source>
        <translation>Leyendo los procesos…</translation>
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
        <translation>Las rutas de los procesos de otros usuarios solo se muestran con privilegios de administrador.</translation>
    </message>
    <message>
        <source>Processos: %1</source>
        <translation>Procesos: %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>Hilos: %1</translation>
    </message>
    <message>
        <source>Forçar encerramento</source>
        <translation>Forzar cierre</translation>
    </message>
    <message>
        <source>Abrir local em nova aba</source>
        <translation>Abrir la ubicación en una pestaña nueva</translation>
    </message>
    <message>
        <source>Forçar o encerramento?</source>
        <translation>¿Forzar el cierre?</translation>
    </message>
    <message>
        <source>Encerrar processo?</source>
        <translation>¿Finalizar el proceso?</translation>
    </message>
    <message>
        <source>“%1” será fechado imediatamente. Trabalho não salvo será perdido.</source>
        <translation>“%1” se cerrará de inmediato. Se perderá el trabajo no guardado.</translation>
    </message>
    <message>
        <source>“%1” será solicitado a fechar (o app pode pedir para salvar).</source>
        <translation>Se pedirá a “%1” que se cierre (la app puede pedir que guarde).</translation>
    </message>
    <message>
        <source>A cópia anterior não pôde ir para a Lixeira.</source>
        <translation>La copia anterior no se pudo mover a la papelera.</translation>
    </message>
    <message>
        <source>O arquivo baixado não confere com a atualização anunciada.</source>
        <translation>El archivo descargado no coincide con la actualización anunciada.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações não pôde ser lida.</source>
        <translation>No se pudo leer la respuesta del servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>O endereço de atualizações não usa uma conexão segura (https).</source>
        <translation>La dirección de actualizaciones no usa una conexión segura (https).</translation>
    </message>
    <message>
        <source>O servidor de atualizações respondeu com o código %1.</source>
        <translation>El servidor de actualizaciones respondió con el código %1.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações é grande demais.</source>
        <translation>La respuesta del servidor de actualizaciones es demasiado grande.</translation>
    </message>
    <message>
        <source>“%1” não é um programa que possa ser aberto.</source>
        <translation>“%1” no es un programa que se pueda abrir.</translation>
    </message>
    <message>
        <source>O processo a esperar é inválido.</source>
        <translation>El proceso que hay que esperar no es válido.</translation>
    </message>
    <message>
        <source>O programa que reabre o Quillbrook não pôde ser iniciado: %1</source>
        <translation>No se pudo iniciar el programa que vuelve a abrir Quillbrook: %1</translation>
    </message>
    <message>
        <source>Remover da seção</source>
        <translation>Quitar de la sección</translation>
    </message>
    <message>
        <source>Remover da Mesa de trabalho</source>
        <translation>Quitar de la Mesa de trabajo</translation>
    </message>
    <message>
        <source>Remover da seção (o arquivo continua no lugar)</source>
        <translation>Quitar de la sección (el archivo sigue en su sitio)</translation>
    </message>
    <message>
        <source>Remover desta lista</source>
        <translation>Quitar de esta lista</translation>
    </message>
    <message>
        <source>Fixar pasta…</source>
        <translation>Anclar carpeta…</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Adicionar app…</source>
        <translation>Añadir app…</translation>
    </message>
    <message>
        <source>Privacidade dos Recentes</source>
        <translation>Privacidad de Recientes</translation>
    </message>
    <message>
        <source>Nenhuma pasta fixada. Arraste pastas para cá ou use “Fixar pasta…”.</source>
        <translation>No hay carpetas ancladas. Arrastre carpetas aquí o use “Anclar carpeta…”.</translation>
    </message>
    <message>
        <source>Arraste aplicativos da pasta Aplicativos para cá ou use “Adicionar app…”. Soltar um arquivo em cima de um app abre o arquivo com ele.</source>
        <translation>Arrastre aplicaciones aquí o use “Añadir app…”. Al soltar un archivo sobre una app, se abre con ella.</translation>
    </message>
    <message>
        <source>Os arquivos recentes aparecem depois de configurar as permissões.</source>
        <translation>Los archivos recientes aparecen cuando se configuran los permisos.</translation>
    </message>
    <message>
        <source>Configurar…</source>
        <translation>Configurar…</translation>
    </message>
    <message>
        <source>Fixar</source>
        <translation>Anclar</translation>
    </message>
    <message>
        <source>Aplicativos (*.desktop)</source>
        <translation>Aplicaciones (*.desktop)</translation>
    </message>
    <message>
        <source>Limpar Recentes…</source>
        <translation>Borrar Recientes…</translation>
    </message>
    <message>
        <source>Ocultar Recentes (e parar de registrar)</source>
        <translation>Ocultar Recientes (y dejar de registrarlos)</translation>
    </message>
    <message>
        <source>Para mostrar de novo: Configurações → Geral → Privacidade</source>
        <translation>Para volver a mostrarlos: Configuración → General → Privacidad</translation>
    </message>
    <message>
        <source>Limpar os Recentes?</source>
        <translation>¿Borrar Recientes?</translation>
    </message>
    <message>
        <source>A lista de arquivos usados recentemente é apagada. Nenhum arquivo é excluído.</source>
        <translation>Se borra la lista de archivos usados recientemente. No se elimina ningún archivo.</translation>
    </message>
    <message>
        <source>Limpar Recentes</source>
        <translation>Borrar Recientes</translation>
    </message>
    <message>
        <source>&amp;Instalar atualizações automaticamente</source>
        <translation>&amp;Instalar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Mover o Quillbrook para a pasta Aplicativos?</source>
        <translation>¿Mover Quillbrook a la carpeta Applications?</translation>
    </message>
    <message>
        <source>Assim ele aparece no menu de aplicativos e se atualiza sozinho. Fora da pasta Aplicativos, ele fica onde foi baixado.</source>
        <translation>Así aparece en el menú de aplicaciones y se actualiza solo. Fuera de la carpeta Applications, se queda donde se descargó.</translation>
    </message>
    <message>
        <source>Mover para Aplicativos</source>
        <translation>Mover a Applications</translation>
    </message>
    <message>
        <source>Agora não</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Não perguntar de novo</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Não foi possível mover o Quillbrook.</source>
        <translation>No se pudo mover Quillbrook.</translation>
    </message>
    <message>
        <source>Copie o Quillbrook para a pasta Applications da sua pasta pessoal e abra-o de lá.</source>
        <translation>Copie Quillbrook en la carpeta Applications de su carpeta personal y ábralo desde allí.</translation>
    </message>
    <message>
        <source>Você está usando a versão mais recente.</source>
        <translation>Tiene la versión más reciente.</translation>
    </message>
    <message>
        <source>O Quillbrook %1 é a versão mais recente disponível.</source>
        <translation>Quillbrook %1 es la versión más reciente disponible.</translation>
    </message>
    <message>
        <source>Não foi possível procurar atualizações.</source>
        <translation>No se pudieron buscar actualizaciones.</translation>
    </message>
    <message>
        <source>Não foi possível instalar a atualização.</source>
        <translation>No se pudo instalar la actualización.</translation>
    </message>
    <message>
        <source>Atualização do Quillbrook</source>
        <translation>Actualización de Quillbrook</translation>
    </message>
    <message>
        <source>Uma nova versão do Quillbrook está disponível!</source>
        <translation>¡Hay una nueva versión de Quillbrook disponible!</translation>
    </message>
    <message>
        <source>O Quillbrook %1 está disponível — você tem a versão %2.</source>
        <translation>Quillbrook %1 está disponible; usted tiene la versión %2.</translation>
    </message>
    <message>
        <source>Notas da versão</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Instalar atualização</source>
        <translation>Instalar la actualización</translation>
    </message>
    <message>
        <source>Abrir página de download</source>
        <translation>Abrir la página de descarga</translation>
    </message>
    <message>
        <source>O Quillbrook %1 foi instalado.</source>
        <translation>Quillbrook %1 se ha instalado.</translation>
    </message>
    <message>
        <source>Reinicie o Quillbrook para usar a nova versão.</source>
        <translation>Reinicie Quillbrook para usar la nueva versión.</translation>
    </message>
    <message>
        <source>Reiniciar agora</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Mais tarde</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Um gerenciador de arquivos com abas, feito para Linux.</source>
        <translation>Un gestor de archivos con pestañas, hecho para Linux.</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Versão %1 (%2)</source>
        <translation>Versión %1 (%2)</translation>
    </message>
    <message>
        <source>Desenvolvido por</source>
        <translation>Desarrollado por</translation>
    </message>
    <message>
        <source>Verificar atualizações…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Automático — %1</source>
        <translation>Automático — %1</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>O idioma muda depois de reabrir o Quillbrook.</source>
        <translation>El idioma cambia después de volver a abrir Quillbrook.</translation>
    </message>
    <message>
        <source>Reabrir agora</source>
        <translation>Volver a abrir ahora</translation>
    </message>
    <message>
        <source>Abrir novas janelas em</source>
        <translation>Abrir ventanas nuevas en</translation>
    </message>
    <message>
        <source>Exibição padrão</source>
        <translation>Vista predeterminada</translation>
    </message>
    <message>
        <source>Mostrar itens ocultos</source>
        <translation>Mostrar los elementos ocultos</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no visualizador do Quillbrook</source>
        <translation>Abrir fotos y vídeos en el visor de Quillbrook</translation>
    </message>
    <message>
        <source>Pedir confirmação antes de mover para a Lixeira</source>
        <translation>Preguntar antes de mover a la papelera</translation>
    </message>
    <message>
        <source>As mudanças valem para as próximas abas e janelas.</source>
        <translation>Los cambios se aplican a las pestañas y ventanas nuevas.</translation>
    </message>
    <message>
        <source>Privacidade</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Mostrar arquivos recentes na Mesa de trabalho</source>
        <translation>Mostrar los archivos recientes en la Mesa de trabajo</translation>
    </message>
    <message>
        <source>Desligado, o Quillbrook não mostra nem registra os arquivos que você abre.</source>
        <translation>Si está desactivado, Quillbrook no muestra ni registra los archivos que abre.</translation>
    </message>
    <message>
        <source>Limpar histórico de Recentes</source>
        <translation>Borrar el historial de Recientes</translation>
    </message>
    <message>
        <source>Limpo</source>
        <translation>Borrado</translation>
    </message>
    <message>
        <source>Acesso Total ao Disco</source>
        <translation>Acceso total al disco</translation>
    </message>
    <message>
        <source>Necessário para ver a Lixeira, pastas protegidas do sistema e para o Uso do disco contar tudo. Depois de ativar, feche e abra o Quillbrook.</source>
        <translation>Necesario para ver la papelera y las carpetas protegidas del sistema, y para que Uso del disco lo cuente todo. Después de activarlo, cierre Quillbrook y vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>Abrir o assistente de permissões…</source>
        <translation>Abrir el asistente de permisos…</translation>
    </message>
    <message>
        <source>Mostrar a pasta da Lixeira</source>
        <translation>Mostrar la carpeta de la papelera</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Bem-vindo ao Quillbrook</source>
        <translation>Bienvenido a Quillbrook</translation>
    </message>
    <message>
        <source>Para funcionar como um gerenciador de arquivos completo, o Quillbrook precisa de algumas permissões do sistema. Você pode mudar tudo depois em Configurações → Permissões.</source>
        <translation>Para funcionar como un gestor de archivos completo, Quillbrook necesita algunos permisos del sistema. Puede cambiarlo todo más tarde en Configuración → Permisos.</translation>
    </message>
    <message>
        <source>Libera a Lixeira, as pastas protegidas e o Uso do disco completo — sem avisos pasta por pasta.</source>
        <translation>Da acceso a la papelera, a las carpetas protegidas y a un Uso del disco completo, sin avisos carpeta por carpeta.</translation>
    </message>
    <message>
        <source>Controlar o gerenciador de arquivos</source>
        <translation>Controlar el gestor de archivos</translation>
    </message>
    <message>
        <source>Usado para “Esvaziar Lixeira” em todos os discos.</source>
        <translation>Se usa para “Vaciar la papelera” en todos los discos.</translation>
    </message>
    <message>
        <source>Controlar o Terminal</source>
        <translation>Controlar la terminal</translation>
    </message>
    <message>
        <source>Usado em “Abrir no Terminal” para deixar o nome do arquivo já digitado.</source>
        <translation>Se usa en “Abrir en la terminal” para dejar ya escrito el nombre del archivo.</translation>
    </message>
    <message>
        <source>Na pasta que se abriu, a pasta **Trash** precisa ser sua e permitir leitura e escrita. Corrija as permissões dela e reabra o Quillbrook.</source>
        <translation>En la carpeta que se abrió, la carpeta **Trash** debe ser suya y permitir lectura y escritura. Corrija sus permisos y vuelva a abrir Quillbrook.</translation>
    </message>
    <message>
        <source>Já corrigi — reabrir o Quillbrook</source>
        <translation>Ya lo he corregido — volver a abrir Quillbrook</translation>
    </message>
    <message>
        <source>Pular por enquanto</source>
        <translation>Omitir por ahora</translation>
    </message>
    <message>
        <source>Não mostrar de novo</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Sem isso, este assistente aparece ao abrir o Quillbrook enquanto faltar o Acesso Total ao Disco</source>
        <translation>Si no, este asistente aparece al abrir Quillbrook mientras falte el Acceso total al disco</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Permitir tudo</source>
        <translation>Permitir todo</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Atualizações</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>O Quillbrook não pôde ser reaberto e continua aberto.</source>
        <translation>No se pudo volver a abrir Quillbrook, así que sigue abierto.</translation>
    </message>
    <message>
        <source>A pasta da Lixeira não pôde ser mostrada.</source>
        <translation>No se pudo mostrar la carpeta de la papelera.</translation>
    </message>
    <message>
        <source>Instalar atualizações automaticamente</source>
        <translation>Instalar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Verificar atualizações agora</source>
        <translation>Buscar actualizaciones ahora</translation>
    </message>
    <message>
        <source>O Quillbrook procura versões novas ao abrir e a cada hora. Quando há, aparece um aviso com as novidades.</source>
        <translation>Quillbrook busca versiones nuevas al abrirse y cada hora. Cuando hay una, un aviso muestra las novedades.</translation>
    </message>
    <message>
        <source>Esta versão do Quillbrook não procura atualizações.</source>
        <translation>Esta versión de Quillbrook no busca actualizaciones.</translation>
    </message>
    <message>
        <source>O anúncio da atualização não indica onde obtê-la.</source>
        <translation>El anuncio de la actualización no indica dónde obtenerla.</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Buscar processo ou PID</source>
        <translation>Buscar proceso o PID</translation>
    </message>
    <message>
        <source>Quillbrook</source>
        <translation>Quillbrook</translation>
    </message>
    <message>
        <source>A nova versão abre da próxima vez que você abrir o Quillbrook.</source>
        <translation>La nueva versión se abre la próxima vez que abra Quillbrook.</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>Não foi possível carregar o suporte de rede.</source>
        <translation>No se pudo cargar la compatibilidad de red.</translation>
    </message>
</context>
</TS>
