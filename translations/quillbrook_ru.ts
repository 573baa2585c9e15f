<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="pt_BR">
<context>
    <name>Quillbrook</name>
    <message>
        <source>Pasta de arquivos</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Relevância</source>
        <translation>Релевантность</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Data de modificação</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Mesa de trabalho</source>
        <translation>Рабочее место</translation>
    </message>
    <message>
        <source>Pasta pessoal</source>
        <translation>Домашняя папка</translation>
    </message>
    <message>
        <source>Última pasta aberta</source>
        <translation>Последняя открытая папка</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Ícones extra grandes</source>
        <translation>Огромные значки</translation>
    </message>
    <message>
        <source>Ícones grandes</source>
        <translation>Крупные значки</translation>
    </message>
    <message>
        <source>Ícones médios</source>
        <translation>Средние значки</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Ноль КБ</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>Você não tem permissão para ver o conteúdo da pasta “%1”.</source>
        <translation>У вас нет прав на просмотр содержимого папки «%1».</translation>
    </message>
    <message>
        <source>A pasta “%1” não existe mais.</source>
        <translation>Папка «%1» больше не существует.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a pasta “%1”: %2</source>
        <translation>Не удалось открыть папку «%1»: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo ZIP.</source>
        <translation>Не удалось создать ZIP-архив.</translation>
    </message>
    <message>
        <source>Não foi possível extrair “%1”.</source>
        <translation>Не удалось извлечь «%1».</translation>
    </message>
    <message>
        <source>O Quillbrook não encontrou “%1”. Verifique o caminho e tente novamente.</source>
        <translation>Quillbrook не может найти «%1». Проверьте путь и попробуйте снова.</translation>
    </message>
    <message>
        <source>Lixeira</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Uso do disco</source>
        <translation>Использование диска</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Монитор</translation>
    </message>
    <message>
        <source>Resultados da pesquisa em %1</source>
        <translation>Результаты поиска в %1</translation>
    </message>
    <message>
        <source>já existe um item chamado “%1”</source>
        <translation>объект с именем «%1» уже существует</translation>
    </message>
    <message>
        <source>Não foi possível criar “%1”: %2</source>
        <translation>Не удалось создать «%1»: %2</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Não foi possível renomear “%1”: %2</source>
        <translation>Не удалось переименовать «%1»: %2</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Mover para cá</source>
        <translation>Переместить сюда</translation>
    </message>
    <message>
        <source>Para onde tirar “%1” da Lixeira?</source>
        <translation>Куда восстановить «%1» из корзины?</translation>
    </message>
    <message>
        <source>Para onde tirar %1 itens da Lixeira?</source>
        <translation>Куда восстановить объекты (%1) из корзины?</translation>
    </message>
    <message>
        <source>Escolha o app para abrir “%1”</source>
        <translation>Выберите приложение, чтобы открыть «%1»</translation>
    </message>
    <message>
        <source>Permitido</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>Negado</source>
        <translation>Запрещено</translation>
    </message>
    <message>
        <source>Ainda não pedido</source>
        <translation>Ещё не запрошено</translation>
    </message>
    <message>
        <source>Verificando…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Área de Trabalho</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Músicas</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Vídeos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Compactar</source>
        <translation>Сжать</translation>
    </message>
    <message>
        <source>Extrair</source>
        <translation>Извлечь</translation>
    </message>
    <message>
        <source>Só o nome</source>
        <translation>Только имя</translation>
    </message>
    <message>
        <source>Só a extensão</source>
        <translation>Только расширение</translation>
    </message>
    <message>
        <source>Nome e extensão</source>
        <translation>Имя и расширение</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>Не менять</translation>
    </message>
    <message>
        <source>minúsculas</source>
        <translation>строчные</translation>
    </message>
    <message>
        <source>MAIÚSCULAS</source>
        <translation>ПРОПИСНЫЕ</translation>
    </message>
    <message>
        <source>Primeira Letra Maiúscula</source>
        <translation>Каждое Слово С Прописной</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>O destino “%1” já tem um item chamado:</source>
        <translation>В папке назначения «%1» уже есть объект с именем:</translation>
    </message>
    <message>
        <source>O destino “%1” já tem %2 itens com estes nomes:</source>
        <translation>В папке назначения «%1» уже есть объекты с такими именами (%2):</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/с</translation>
    </message>
    <message>
        <source>restam %1</source>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source> - Cópia</source>
        <translation> — копия</translation>
    </message>
    <message>
        <source> - Cópia (%1)</source>
        <translation> — копия (%1)</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Não foi possível apagar “%1”: %2</source>
        <translation>Не удалось удалить «%1»: %2</translation>
    </message>
    <message>
        <source>Não foi possível esvaziar a Lixeira: %1</source>
        <translation>Не удалось очистить корзину: %1</translation>
    </message>
    <message>
        <source>Operação cancelada.</source>
        <translation>Операция отменена.</translation>
    </message>
    <message>
        <source>“%1” é um socket ou um dispositivo, que não pode ser copiado</source>
        <translation>«%1» — сокет или устройство, его нельзя скопировать</translation>
    </message>
    <message>
        <source>a pasta “%1” aparece dentro de si mesma</source>
        <translation>папка «%1» находится внутри самой себя</translation>
    </message>
    <message>
        <source>Não foi possível copiar “%1”: %2</source>
        <translation>Не удалось скопировать «%1»: %2</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1”: %2</source>
        <translation>Не удалось переместить «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” foi copiado, mas o original não pôde ser apagado: %2</source>
        <translation>«%1» скопирован, но оригинал не удалось удалить: %2</translation>
    </message>
    <message>
        <source>Não é possível mover “%1” para dentro de si mesmo.</source>
        <translation>Нельзя переместить «%1» внутрь самого себя.</translation>
    </message>
    <message>
        <source>Não é possível copiar “%1” para dentro de si mesmo.</source>
        <translation>Нельзя скопировать «%1» внутрь самого себя.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1” por ele mesmo.</source>
        <translation>Нельзя заменить «%1» им же самим.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1”, porque ele contém o item que o substituiria.</source>
        <translation>Нельзя заменить «%1»: он содержит объект, который должен его заменить.</translation>
    </message>
    <message>
        <source>O item substituído “%1” ficou na Lixeira: %2</source>
        <translation>Заменённый объект «%1» остался в корзине: %2</translation>
    </message>
    <message>
        <source>Não foi possível tirar “%1” da Lixeira: %2</source>
        <translation>Не удалось восстановить «%1» из корзины: %2</translation>
    </message>
    <message>
        <source>Não foi possível pôr “%1” de volta: já existe um item com esse nome em “%2”.</source>
        <translation>Не удалось вернуть «%1» на место: в «%2» уже есть объект с таким именем.</translation>
    </message>
    <message>
        <source>Movendo “%1” para %2</source>
        <translation>Перемещение «%1» в %2</translation>
    </message>
    <message>
        <source>Copiando “%1” para %2</source>
        <translation>Копирование «%1» в %2</translation>
    </message>
    <message>
        <source>Movendo “%1” para a Lixeira</source>
        <translation>Перемещение «%1» в корзину</translation>
    </message>
    <message>
        <source>Movendo %1 itens para a Lixeira</source>
        <translation>Перемещение объектов в корзину: %1</translation>
    </message>
    <message>
        <source>%1 de %2 itens</source>
        <translation>%1 из %2 объектов</translation>
    </message>
    <message>
        <source>Movendo %1 itens para %2</source>
        <translation>Перемещение объектов (%1) в %2</translation>
    </message>
    <message>
        <source>Copiando %1 itens para %2</source>
        <translation>Копирование объектов (%1) в %2</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Não foi possível desfazer %1 completamente.</source>
        <translation>Не удалось полностью отменить действие «%1».</translation>
    </message>
    <message>
        <source>Nenhum navegador está instalado para abrir “%1”.</source>
        <translation>Не установлен веб-браузер, чтобы открыть «%1».</translation>
    </message>
    <message>
        <source>Nenhum aplicativo sabe abrir “%1”.</source>
        <translation>Нет приложения, которое может открыть «%1».</translation>
    </message>
    <message>
        <source>Não foi possível abrir “%1”: %2</source>
        <translation>Не удалось открыть «%1»: %2</translation>
    </message>
    <message>
        <source>O aplicativo “%1” não foi encontrado.</source>
        <translation>Приложение «%1» не найдено.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode ficar vazio.</source>
        <translation>Имя файла не может быть пустым.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere /</source>
        <translation>Имя файла не может содержать символ /</translation>
    </message>
    <message>
        <source>“%1” não pode ser usado como nome de arquivo.</source>
        <translation>«%1» нельзя использовать как имя файла.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere nulo.</source>
        <translation>Имя файла не может содержать нулевой символ.</translation>
    </message>
    <message>
        <source>O nome do arquivo é longo demais.</source>
        <translation>Имя файла слишком длинное.</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Não foi possível abrir o terminal.</source>
        <translation>Не удалось открыть терминал.</translation>
    </message>
    <message>
        <source>Nenhum emulador de terminal foi encontrado.</source>
        <translation>Эмулятор терминала не найден.</translation>
    </message>
    <message>
        <source>Não foi possível preparar o terminal: %1</source>
        <translation>Не удалось подготовить терминал: %1</translation>
    </message>
    <message>
        <source>a pasta %1 não pertence ao usuário</source>
        <translation>папка %1 не принадлежит пользователю</translation>
    </message>
    <message>
        <source>não há pasta de execução do usuário</source>
        <translation>нет папки времени выполнения пользователя</translation>
    </message>
    <message>
        <source>“%1” já está na Lixeira.</source>
        <translation>«%1» уже в корзине.</translation>
    </message>
    <message>
        <source>“%1” faz parte da Lixeira e não pode ir para ela.</source>
        <translation>«%1» — часть корзины, и его нельзя переместить в неё.</translation>
    </message>
    <message>
        <source>O volume de “%1” não tem uma Lixeira que o Quillbrook possa usar.</source>
        <translation>На томе с «%1» нет корзины, которую может использовать Quillbrook.</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1” para a Lixeira: %2</source>
        <translation>Не удалось переместить «%1» в корзину: %2</translation>
    </message>
    <message>
        <source>; ficou como “%1”</source>
        <translation>; теперь называется «%1»</translation>
    </message>
    <message>
        <source>Fotos e imagens</source>
        <translation>Фото и изображения</translation>
    </message>
    <message>
        <source>Músicas e áudio</source>
        <translation>Музыка и аудио</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Compactados e instaladores</source>
        <translation>Архивы и установщики</translation>
    </message>
    <message>
        <source>Desenvolvimento</source>
        <translation>Разработка</translation>
    </message>
    <message>
        <source>Caches e temporários</source>
        <translation>Кэши и временные файлы</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Não foi possível analisar “%1”: %2</source>
        <translation>Не удалось проанализировать «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” é um volume e não pode ir para a Lixeira.</source>
        <translation>«%1» — том, его нельзя переместить в корзину.</translation>
    </message>
    <message>
        <source>A pasta pessoal não pode ir para a Lixeira.</source>
        <translation>Домашнюю папку нельзя переместить в корзину.</translation>
    </message>
    <message>
        <source>“%1” é a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>«%1» — анализируемая папка, её нельзя переместить в корзину.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Não há programa para compartilhar os arquivos.</source>
        <translation>Нет программы, через которую можно поделиться файлами.</translation>
    </message>
    <message>
        <source>Não foi possível compartilhar: %1</source>
        <translation>Не удалось поделиться: %1</translation>
    </message>
    <message>
        <source>Permita que o Quillbrook veja a Lixeira</source>
        <translation>Разрешите Quillbrook видеть корзину</translation>
    </message>
    <message>
        <source>Clique em Permitir para que o Quillbrook leia a Lixeira. Se a pasta da Lixeira estiver com permissões erradas, abra a pasta que a contém e corrija-as.</source>
        <translation>Нажмите «Разрешить», чтобы Quillbrook мог читать корзину. Если у папки корзины неверные права, откройте содержащую её папку и исправьте их.</translation>
    </message>
    <message>
        <source>Permitir</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Abrir a pasta da Lixeira…</source>
        <translation>Открыть папку корзины…</translation>
    </message>
    <message>
        <source>Para ver a Lixeira, o Quillbrook precisa de permissão</source>
        <translation>Quillbrook нужно разрешение, чтобы видеть корзину</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta pasta</source>
        <translation>Не удалось открыть эту папку</translation>
    </message>
    <message>
        <source>As permissões desta pasta não deixam sua conta ver o que ela contém. Quem é dono dela (ou o administrador do sistema) pode liberar o acesso.</source>
        <translation>Права этой папки не позволяют вашей учётной записи видеть её содержимое. Её владелец (или системный администратор) может открыть вам доступ.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira…</source>
        <translation>Очистить корзину…</translation>
    </message>
    <message>
        <source>Pesquisando…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>A Lixeira está vazia.</source>
        <translation>Корзина пуста.</translation>
    </message>
    <message>
        <source>Esta pasta está vazia.</source>
        <translation>Эта папка пуста.</translation>
    </message>
    <message>
        <source>Nenhum item corresponde à pesquisa.</source>
        <translation>Нет объектов, соответствующих запросу.</translation>
    </message>
    <message>
        <source>Verifique a ortografia ou tente outros filtros.</source>
        <translation>Проверьте написание или попробуйте другие фильтры.</translation>
    </message>
    <message>
        <source>Tente ativar “Todas as subpastas” em Opções de pesquisa.</source>
        <translation>Попробуйте включить «Все подпапки» в параметрах поиска.</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Сортировать по</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Nova pasta</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Documento de texto</source>
        <translation>Текстовый документ</translation>
    </message>
    <message>
        <source>Novo Documento de Texto</source>
        <translation>Новый текстовый документ</translation>
    </message>
    <message>
        <source>Copiar caminho</source>
        <translation>Копировать путь</translation>
    </message>
    <message>
        <source>Abrir no Terminal</source>
        <translation>Открыть в терминале</translation>
    </message>
    <message>
        <source>Analisar uso do disco desta pasta</source>
        <translation>Анализ использования диска этой папкой</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Mostrar na pasta</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Tirar da Lixeira…</source>
        <translation>Восстановить…</translation>
    </message>
    <message>
        <source>Abrir em nova aba</source>
        <translation>Открыть в новой вкладке</translation>
    </message>
    <message>
        <source>Analisar uso do disco</source>
        <translation>Анализ использования диска</translation>
    </message>
    <message>
        <source>Abrir local do arquivo</source>
        <translation>Открыть расположение файла</translation>
    </message>
    <message>
        <source>Abrir no visualizador</source>
        <translation>Открыть в просмотрщике</translation>
    </message>
    <message>
        <source>Abrir com</source>
        <translation>Открыть с помощью</translation>
    </message>
    <message>
        <source>Visualização Rápida</source>
        <translation>Быстрый просмотр</translation>
    </message>
    <message>
        <source>Desafixar do Acesso rápido</source>
        <translation>Открепить от быстрого доступа</translation>
    </message>
    <message>
        <source>Fixar no Acesso rápido</source>
        <translation>Закрепить в быстром доступе</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Renomear %1 itens…</source>
        <translation>Переименовать объекты (%1)…</translation>
    </message>
    <message>
        <source>Remover dos Favoritos</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Adicionar aos Favoritos</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Compartilhar</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Compactar para arquivo ZIP</source>
        <translation>Сжать в ZIP-архив</translation>
    </message>
    <message>
        <source>Extrair tudo</source>
        <translation>Извлечь всё</translation>
    </message>
    <message>
        <source>%1 (padrão)</source>
        <translation>%1 (по умолчанию)</translation>
    </message>
    <message>
        <source>Outro…</source>
        <translation>Другое…</translation>
    </message>
    <message>
        <source>Escolha o aplicativo para abrir “%1”:</source>
        <translation>Выберите приложение, чтобы открыть «%1»:</translation>
    </message>
    <message>
        <source>o app</source>
        <translation>приложение</translation>
    </message>
    <message>
        <source>Não foi possível encerrar “%1”.</source>
        <translation>Не удалось завершить «%1».</translation>
    </message>
    <message>
        <source>Este processo pertence a outro usuário ou ao sistema, e o Quillbrook não tem permissão para encerrá-lo.</source>
        <translation>Этот процесс принадлежит другому пользователю или системе, и Quillbrook не может его завершить.</translation>
    </message>
    <message>
        <source>Não foi possível encerrar o processo %1: %2.</source>
        <translation>Не удалось завершить процесс %1: %2.</translation>
    </message>
    <message>
        <source>“%1” contém a pasta pessoal ou a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>«%1» содержит домашнюю папку или анализируемую папку, его нельзя переместить в корзину.</translation>
    </message>
    <message>
        <source>Não há espaço livre suficiente para extrair “%1”.</source>
        <translation>Недостаточно свободного места, чтобы извлечь «%1».</translation>
    </message>
    <message>
        <source>“%1” não é um arquivo comum. O Quillbrook começou com as configurações padrão.</source>
        <translation>«%1» — не обычный файл. Quillbrook запущен с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>Não foi possível ler as configurações. O arquivo antigo foi guardado como “%1”.</source>
        <translation>Не удалось прочитать настройки. Старый файл сохранён как «%1».</translation>
    </message>
    <message>
        <source>Crítica</source>
        <translation>Критическое</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормальное</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Tamanho atual</source>
        <translation>Текущий размер</translation>
    </message>
    <message>
        <source>Em uso</source>
        <translation>Используется</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>Criptografado</source>
        <translation>Зашифрован</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Onde fica</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Pressão de memória</source>
        <translation>Нагрузка на память</translation>
    </message>
    <message>
        <source>Lido desde que ligou</source>
        <translation>Прочитано с момента включения</translation>
    </message>
    <message>
        <source>Gravado desde que ligou</source>
        <translation>Записано с момента включения</translation>
    </message>
    <message>
        <source>Ligado há</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Disco %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Ativado</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Link PCIe</source>
        <translation>Канал PCIe</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>SSD (estado sólido)</source>
        <translation>SSD (твердотельный)</translation>
    </message>
    <message>
        <source>HD (disco rígido)</source>
        <translation>HDD (жёсткий диск)</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Externo</source>
        <translation>Внешний</translation>
    </message>
    <message>
        <source>Interno</source>
        <translation>Внутренний</translation>
    </message>
    <message>
        <source>Saúde (SMART)</source>
        <translation>Состояние (SMART)</translation>
    </message>
    <message>
        <source>Tamanho físico</source>
        <translation>Физический размер</translation>
    </message>
    <message>
        <source>Tamanho do bloco</source>
        <translation>Размер блока</translation>
    </message>
    <message>
        <source>Removível</source>
        <translation>Съёмный</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <source>Cartão de memória (SD/MMC)</source>
        <translation>Карта памяти (SD/MMC)</translation>
    </message>
    <message>
        <source>Virtio (máquina virtual)</source>
        <translation>Virtio (виртуальная машина)</translation>
    </message>
    <message>
        <source>Imagem de disco</source>
        <translation>Образ диска</translation>
    </message>
    <message>
        <source>OK — verificado</source>
        <translation>OK — проверено</translation>
    </message>
    <message>
        <source>⚠️ Falhando — faça backup agora</source>
        <translation>⚠️ Неисправен — сделайте резервную копию сейчас</translation>
    </message>
    <message>
        <source>Não informado por este disco</source>
        <translation>Этот диск не сообщает</translation>
    </message>
    <message>
        <source>EFI (inicialização)</source>
        <translation>EFI (загрузка)</translation>
    </message>
    <message>
        <source>Windows (NTFS/exFAT/FAT)</source>
        <translation>Windows (NTFS/exFAT/FAT)</translation>
    </message>
    <message>
        <source>Sistema (Linux)</source>
        <translation>Система (Linux)</translation>
    </message>
    <message>
        <source>Dados (seus arquivos e apps)</source>
        <translation>Данные (ваши файлы и приложения)</translation>
    </message>
    <message>
        <source>Pré-inicialização</source>
        <translation>Предзагрузка</translation>
    </message>
    <message>
        <source>Memória virtual (swap)</source>
        <translation>Виртуальная память (swap)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Том</translation>
    </message>
    <message>
        <source>Montado em</source>
        <translation>Точка монтирования</translation>
    </message>
    <message>
        <source>Sistema de arquivos</source>
        <translation>Файловая система</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Ёмкость</translation>
    </message>
    <message>
        <source>Usado</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Criptografia</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <source>Ativada</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Somente leitura</source>
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 д %2 ч</translation>
    </message>
    <message>
        <source>“%1” será apagado para sempre. Não dá para desfazer.</source>
        <translation>«%1» будет удалён навсегда. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>%1 itens serão apagados para sempre. Não dá para desfazer.</source>
        <translation>Объекты (%1) будут удалены навсегда. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>“%1” vai para a Lixeira.</source>
        <translation>«%1» будет перемещён в корзину.</translation>
    </message>
    <message>
        <source>%1 itens vão para a Lixeira.</source>
        <translation>Объекты (%1) будут перемещены в корзину.</translation>
    </message>
    <message>
        <source>%1

Os arquivos substituídos vão para a Lixeira.</source>
        <translation>%1

Заменённые файлы будут перемещены в корзину.</translation>
    </message>
    <message>
        <source>Permissões do Quillbrook</source>
        <translation>Разрешения Quillbrook</translation>
    </message>
    <message>
        <source>Sobre o Quillbrook</source>
        <translation>О программе Quillbrook</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Este computador</source>
        <translation>Этот компьютер</translation>
    </message>
    <message>
        <source>Acesso rápido</source>
        <translation>Быстрый доступ</translation>
    </message>
    <message>
        <source>Detalhes do disco…</source>
        <translation>Сведения о диске…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Substituir ou ignorar arquivos</source>
        <translation>Замена или пропуск файлов</translation>
    </message>
    <message>
        <source>Substituir os arquivos no destino</source>
        <translation>Заменить файлы в папке назначения</translation>
    </message>
    <message>
        <source>Ignorar estes arquivos</source>
        <translation>Пропустить эти файлы</translation>
    </message>
    <message>
        <source>Manter ambos (renomear os novos)</source>
        <translation>Оставить оба (переименовать новые)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Esvaziar a Lixeira?</source>
        <translation>Очистить корзину?</translation>
    </message>
    <message>
        <source>Todos os itens da Lixeira serão apagados para sempre. Não dá para desfazer.</source>
        <translation>Все объекты в корзине будут удалены навсегда. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira</source>
        <translation>Очистить корзину</translation>
    </message>
    <message>
        <source>Excluir permanentemente?</source>
        <translation>Удалить навсегда?</translation>
    </message>
    <message>
        <source>Excluir permanentemente</source>
        <translation>Удалить навсегда</translation>
    </message>
    <message>
        <source>Mover para a Lixeira?</source>
        <translation>Переместить в корзину?</translation>
    </message>
    <message>
        <source>Mover para a Lixeira</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Nova aba</source>
        <translation>Новая вкладка</translation>
    </message>
    <message>
        <source>Duplicar aba</source>
        <translation>Дублировать вкладку</translation>
    </message>
    <message>
        <source>Fechar aba</source>
        <translation>Закрыть вкладку</translation>
    </message>
    <message>
        <source>Fechar outras abas</source>
        <translation>Закрыть другие вкладки</translation>
    </message>
    <message>
        <source>Conectar a servidor…</source>
        <translation>Подключиться к серверу…</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Abrir a barra de menus</source>
        <translation>Открыть строку меню</translation>
    </message>
    <message>
        <source>Abrir o menu de contexto</source>
        <translation>Открыть контекстное меню</translation>
    </message>
    <message>
        <source>%1 (sem contar pastas)</source>
        <translation>%1 (без учёта папок)</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Criado</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Tela cheia</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Não foi possível reproduzir este arquivo.</source>
        <translation>Не удаётся воспроизвести этот файл.</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Fechar o visualizador (Esc)</source>
        <translation>Закрыть просмотрщик (Esc)</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Diminuir zoom (−)</source>
        <translation>Уменьшить (−)</translation>
    </message>
    <message>
        <source>Ajustar à janela (0)</source>
        <translation>По размеру окна (0)</translation>
    </message>
    <message>
        <source>Aumentar zoom (+)</source>
        <translation>Увеличить (+)</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar miniaturas</source>
        <translation>Показать или скрыть миниатюры</translation>
    </message>
    <message>
        <source>Abrir no app padrão</source>
        <translation>Открыть в приложении по умолчанию</translation>
    </message>
    <message>
        <source>Excluir (vai para a Lixeira)</source>
        <translation>Удалить (в корзину)</translation>
    </message>
    <message>
        <source>Selecione um arquivo para visualizar.</source>
        <translation>Выберите файл для просмотра.</translation>
    </message>
    <message>
        <source>%1 itens selecionados</source>
        <translation>Выбрано объектов: %1</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta imagem</source>
        <translation>Не удаётся открыть это изображение</translation>
    </message>
    <message>
        <source>Expressão regular inválida</source>
        <translation>Неверное регулярное выражение</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>Недопустимое имя</translation>
    </message>
    <message>
        <source>Nome repetido</source>
        <translation>Повторяющееся имя</translation>
    </message>
    <message>
        <source>Já existe na pasta</source>
        <translation>Уже есть в папке</translation>
    </message>
    <message>
        <source>Renomear %1 itens</source>
        <translation>Переименование объектов (%1)</translation>
    </message>
    <message>
        <source>Resolva os conflitos em vermelho para continuar.</source>
        <translation>Устраните конфликты, отмеченные красным, чтобы продолжить.</translation>
    </message>
    <message>
        <source>%1 de %2 itens serão renomeados. Dá para desfazer com Ctrl+Z.</source>
        <translation>Будет переименовано %1 из %2 объектов. Отменить можно через Ctrl+Z.</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>Вычисление…</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) …</source>
        <translation>%1 (%2 байт) …</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 байт)</translation>
    </message>
    <message>
        <source>%1 arquivo(s), %2 pasta(s)</source>
        <translation>Файлов: %1, папок: %2</translation>
    </message>
    <message>
        <source>Abre com</source>
        <translation>Открывается в</translation>
    </message>
    <message>
        <source>Contém</source>
        <translation>Содержит</translation>
    </message>
    <message>
        <source>Criado em</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Modificado em</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Acessado em</source>
        <translation>Открыт</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>Атрибуты</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>Скрытый</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>Prévia</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Numerar em sequência</source>
        <translation>Нумеровать по порядку</translation>
    </message>
    <message>
        <source>ex.: Férias 2026</source>
        <translation>напр.: Отпуск 2026</translation>
    </message>
    <message>
        <source>Nome base</source>
        <translation>Базовое имя</translation>
    </message>
    <message>
        <source>Começar em %1</source>
        <translation>Начать с %1</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>Заменить на</translation>
    </message>
    <message>
        <source>Expressão regular</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Diferenciar maiúsculas</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Aplicar a</source>
        <translation>Применить к</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Sufixo</source>
        <translation>Суффикс</translation>
    </message>
    <message>
        <source>Maiúsculas</source>
        <translation>Регистр</translation>
    </message>
    <message>
        <source>Dígitos: %1  (ex.: %2)</source>
        <translation>Цифр: %1  (напр.: %2)</translation>
    </message>
    <message>
        <source>Discos</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Recentes</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Nova seção</source>
        <translation>Новый раздел</translation>
    </message>
    <message>
        <source>Mais de um item aparece como “%1”. Abra-o pela lista de arquivos.</source>
        <translation>Несколько объектов отображаются как «%1». Откройте нужный из списка файлов.</translation>
    </message>
    <message>
        <source>Resultados da pesquisa</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>Pesquisar em %1</source>
        <translation>Поиск в %1</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Crescente</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>Itens ocultos</source>
        <translation>Скрытые объекты</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no Quillbrook</source>
        <translation>Открывать фото и видео в Quillbrook</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Limpar seleção</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Abrir o Monitor</source>
        <translation>Открыть монитор</translation>
    </message>
    <message>
        <source>Todas as subpastas</source>
        <translation>Все подпапки</translation>
    </message>
    <message>
        <source>Conteúdo dos arquivos</source>
        <translation>Содержимое файлов</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Ontem</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Esta semana</source>
        <translation>На этой неделе</translation>
    </message>
    <message>
        <source>Semana passada</source>
        <translation>На прошлой неделе</translation>
    </message>
    <message>
        <source>Este mês</source>
        <translation>В этом месяце</translation>
    </message>
    <message>
        <source>Mês passado</source>
        <translation>В прошлом месяце</translation>
    </message>
    <message>
        <source>Este ano</source>
        <translation>В этом году</translation>
    </message>
    <message>
        <source>Ano passado</source>
        <translation>В прошлом году</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Arquivo compactado</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Código-fonte</source>
        <translation>Исходный код</translation>
    </message>
    <message>
        <source>Vazio (0 KB)</source>
        <translation>Пустой (0 КБ)</translation>
    </message>
    <message>
        <source>Minúsculo (0 – 16 KB)</source>
        <translation>Крошечный (0 – 16 КБ)</translation>
    </message>
    <message>
        <source>Pequeno (16 KB – 1 MB)</source>
        <translation>Маленький (16 КБ – 1 МБ)</translation>
    </message>
    <message>
        <source>Médio (1 – 128 MB)</source>
        <translation>Средний (1 – 128 МБ)</translation>
    </message>
    <message>
        <source>Grande (128 MB – 1 GB)</source>
        <translation>Большой (128 МБ – 1 ГБ)</translation>
    </message>
    <message>
        <source>Enorme (1 – 4 GB)</source>
        <translation>Огромный (1 – 4 ГБ)</translation>
    </message>
    <message>
        <source>Gigantesco (&gt; 4 GB)</source>
        <translation>Гигантский (&gt; 4 ГБ)</translation>
    </message>
    <message>
        <source>Como pesquisar</source>
        <translation>Как искать</translation>
    </message>
    <message>
        <source>Velna — nome contém, sem diferenciar maiúsculas</source>
        <translation>Velna — имя содержит, без учёта регистра</translation>
    </message>
    <message>
        <source>&quot;Velna&quot; — exatamente assim</source>
        <translation>&quot;Velna&quot; — точно так</translation>
    </message>
    <message>
        <source>.pfx  ou  *.pfx — por extensão</source>
        <translation>.pfx  или  *.pfx — по расширению</translation>
    </message>
    <message>
        <source>rel*2026  foto?.jpg — curingas</source>
        <translation>отч*2026  фото?.jpg — подстановочные знаки</translation>
    </message>
    <message>
        <source>contrato OR proposta — um ou outro</source>
        <translation>договор OR предложение — одно из двух</translation>
    </message>
    <message>
        <source>contrato -rascunho — excluir palavra</source>
        <translation>договор -черновик — исключить слово</translation>
    </message>
    <message>
        <source>nome:  conteúdo:  ext:  tipo:  data:  tamanho:</source>
        <translation>name:  content:  ext:  type:  date:  size:</translation>
    </message>
    <message>
        <source>Parar pesquisa</source>
        <translation>Остановить поиск</translation>
    </message>
    <message>
        <source>Fechar pesquisa</source>
        <translation>Закрыть поиск</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 объект</translation>
    </message>
    <message>
        <source>%1 itens</source>
        <translation>Объектов: %1</translation>
    </message>
    <message>
        <source>%1 (limite atingido)</source>
        <translation>%1 (достигнут предел)</translation>
    </message>
    <message>
        <source>Pesquisando em %1 e subpastas…</source>
        <translation>Поиск в %1 и подпапках…</translation>
    </message>
    <message>
        <source>%1 item selecionado</source>
        <translation>Выбран %1 объект</translation>
    </message>
    <message>
        <source>Pesquisa nesta pasta e em todas as subpastas, pelo nome e pelo conteúdo. Filtros: tipo:pdf  ext:docx  data:hoje  tamanho:&gt;10MB  -excluir</source>
        <translation>Ищет в этой папке и во всех подпапках по имени и содержимому. Фильтры: type:pdf  ext:docx  date:today  size:&gt;10MB  -исключить</translation>
    </message>
    <message>
        <source>Limpar pesquisa (Esc)</source>
        <translation>Очистить поиск (Esc)</translation>
    </message>
    <message>
        <source>Classificar</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Ver mais</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Opções de pesquisa</source>
        <translation>Параметры поиска</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar o painel de detalhes e visualização</source>
        <translation>Показать или скрыть панель сведений и предпросмотра</translation>
    </message>
    <message>
        <source>O servidor foi conectado, mas não tem uma pasta local para abrir.</source>
        <translation>Сервер подключён, но у него нет локальной папки, которую можно открыть.</translation>
    </message>
    <message>
        <source>Endereço inválido. Use, por exemplo, %1</source>
        <translation>Неверный адрес. Используйте, например, %1</translation>
    </message>
    <message>
        <source>Conectar a servidor</source>
        <translation>Подключение к серверу</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Exemplos: %1</source>
        <translation>Примеры: %1</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Senha do servidor</source>
        <translation>Пароль сервера</translation>
    </message>
    <message>
        <source>Conectar como convidado</source>
        <translation>Подключиться как гость</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Domínio</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Esquecer a senha imediatamente</source>
        <translation>Сразу забыть пароль</translation>
    </message>
    <message>
        <source>Lembrar a senha até encerrar a sessão</source>
        <translation>Помнить пароль до выхода из сеанса</translation>
    </message>
    <message>
        <source>Lembrar a senha para sempre</source>
        <translation>Помнить пароль всегда</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações em “%1”.</source>
        <translation>Не удалось сохранить настройки в «%1».</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Subir um nível</source>
        <translation>На уровень выше</translation>
    </message>
    <message>
        <source>Editar caminho</source>
        <translation>Изменить путь</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — com vários itens selecionados, renomeia todos de uma vez</source>
        <translation>%1 — если выбрано несколько объектов, переименовывает все сразу</translation>
    </message>
    <message>
        <source>há um ponto de montagem em “%1”</source>
        <translation>в «%1» есть точка монтирования</translation>
    </message>
    <message>
        <source>%1, novo nome: %2</source>
        <translation>%1, новое имя: %2</translation>
    </message>
    <message>
        <source>smb://servidor/pasta</source>
        <translation>smb://сервер/папка</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>Миниатюры</translation>
    </message>
    <message>
        <source>smb://192.168.1.20/compartilhado (Windows/NAS) · afp://servidor.local · nfs://servidor/exportacao · https://webdav.example.com/arquivos</source>
        <translation>smb://192.168.1.20/общая (Windows/NAS) · afp://server.local · nfs://server/export · https://webdav.example.com/files</translation>
    </message>
    <message>
        <source>Barra lateral</source>
        <translation>Боковая панель</translation>
    </message>
    <message>
        <source>Abas</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>Item anterior</source>
        <translation>Предыдущий объект</translation>
    </message>
    <message>
        <source>Próximo item</source>
        <translation>Следующий объект</translation>
    </message>
    <message>
        <source>Carregando imagem</source>
        <translation>Загрузка изображения</translation>
    </message>
    <message>
        <source>Solte para adicionar à Mesa de trabalho</source>
        <translation>Отпустите, чтобы добавить на рабочее место</translation>
    </message>
    <message>
        <source>Pastas → Acesso rápido · Apps → Apps · Arquivos → Favoritos</source>
        <translation>Папки → Быстрый доступ · Приложения → Приложения · Файлы → Избранное</translation>
    </message>
    <message>
        <source>Boa noite</source>
        <translation>Добрый вечер</translation>
    </message>
    <message>
        <source>Bom dia</source>
        <translation>Доброе утро</translation>
    </message>
    <message>
        <source>Boa tarde</source>
        <translation>Добрый день</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolagem</source>
        <translation>Прокрутка</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Ver todas as seções numa rolagem ou uma seção por aba</source>
        <translation>Все разделы одной лентой или по разделу на вкладку</translation>
    </message>
    <message>
        <source>Crie uma seção sua e arraste arquivos, pastas e apps para ela</source>
        <translation>Создайте свой раздел и перетащите в него файлы, папки и приложения</translation>
    </message>
    <message>
        <source>Clique duplo para renomear · arraste para reordenar · solte itens aqui</source>
        <translation>Двойной щелчок — переименовать · перетаскивание — изменить порядок · бросьте объекты сюда</translation>
    </message>
    <message>
        <source>Todas as seções</source>
        <translation>Все разделы</translation>
    </message>
    <message>
        <source>Renomear seção</source>
        <translation>Переименовать раздел</translation>
    </message>
    <message>
        <source>Nova seção depois desta</source>
        <translation>Новый раздел после этого</translation>
    </message>
    <message>
        <source>Excluir seção</source>
        <translation>Удалить раздел</translation>
    </message>
    <message>
        <source>Seções</source>
        <translation>Разделы</translation>
    </message>
    <message>
        <source>Tudo</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Nome da seção</source>
        <translation>Имя раздела</translation>
    </message>
    <message>
        <source>Arraste para mudar a ordem das seções</source>
        <translation>Перетащите, чтобы изменить порядок разделов</translation>
    </message>
    <message>
        <source>Clique duplo para renomear</source>
        <translation>Двойной щелчок — переименовать</translation>
    </message>
    <message>
        <source>Voltar ao nome original (%1)</source>
        <translation>Вернуть исходное имя (%1)</translation>
    </message>
    <message>
        <source>Nova seção abaixo</source>
        <translation>Новый раздел ниже</translation>
    </message>
    <message>
        <source>Excluir seção…</source>
        <translation>Удалить раздел…</translation>
    </message>
    <message>
        <source>Excluir a seção “%1”?</source>
        <translation>Удалить раздел «%1»?</translation>
    </message>
    <message>
        <source>Analisar…</source>
        <translation>Анализировать…</translation>
    </message>
    <message>
        <source>Analisar novamente</source>
        <translation>Анализировать снова</translation>
    </message>
    <message>
        <source>Analisado %1</source>
        <translation>Проанализировано %1</translation>
    </message>
    <message>
        <source>Analisar este disco</source>
        <translation>Анализировать этот диск</translation>
    </message>
    <message>
        <source>Pasta atual (%1)</source>
        <translation>Текущая папка (%1)</translation>
    </message>
    <message>
        <source>Disco inteiro: %1</source>
        <translation>Весь диск: %1</translation>
    </message>
    <message>
        <source>Escolher pasta…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source>Escolher pasta</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Analisar</source>
        <translation>Анализировать</translation>
    </message>
    <message>
        <source>Mover %1 itens para a Lixeira</source>
        <translation>Переместить объекты (%1) в корзину</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 (%2) vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 (%2) будут перемещены в корзину. Место действительно освободится только после очистки корзины. Отменить можно через Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 будут перемещены в корзину. Место действительно освободится только после очистки корзины. Отменить можно через Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>o disco inteiro</source>
        <translation>весь диск</translation>
    </message>
    <message>
        <source>agora</source>
        <translation>только что</translation>
    </message>
    <message>
        <source>há %1 minuto</source>
        <translation>%1 минуту назад</translation>
    </message>
    <message>
        <source>há %1 minutos</source>
        <translation>%1 мин назад</translation>
    </message>
    <message>
        <source>há %1 hora</source>
        <translation>%1 час назад</translation>
    </message>
    <message>
        <source>há %1 horas</source>
        <translation>%1 ч назад</translation>
    </message>
    <message>
        <source>ontem</source>
        <translation>вчера</translation>
    </message>
    <message>
        <source>há %1 dia</source>
        <translation>%1 день назад</translation>
    </message>
    <message>
        <source>há %1 dias</source>
        <translation>%1 дн. назад</translation>
    </message>
    <message>
        <source>há %1 semana</source>
        <translation>%1 неделю назад</translation>
    </message>
    <message>
        <source>há %1 semanas</source>
        <translation>%1 нед. назад</translation>
    </message>
    <message>
        <source>há %1 mês</source>
        <translation>%1 месяц назад</translation>
    </message>
    <message>
        <source>há %1 meses</source>
        <translation>%1 мес. назад</translation>
    </message>
    <message>
        <source>há %1 ano</source>
        <translation>%1 год назад</translation>
    </message>
    <message>
        <source>há %1 anos</source>
        <translation>%1 г. назад</translation>
    </message>
    <message>
        <source>Outros itens menores (%1 arquivos)</source>
        <translation>Другие мелкие объекты (файлов: %1)</translation>
    </message>
    <message>
        <source>%1 arq.</source>
        <translation>файлов: %1</translation>
    </message>
    <message>
        <source>Por tipo</source>
        <translation>По типу</translation>
    </message>
    <message>
        <source>Gráfico por tipo</source>
        <translation>Диаграмма по типу</translation>
    </message>
    <message>
        <source>no total</source>
        <translation>всего</translation>
    </message>
    <message>
        <source>Descubra o que ocupa espaço</source>
        <translation>Узнайте, что занимает место</translation>
    </message>
    <message>
        <source>Escolha um disco acima ou uma pasta em “Analisar…”.</source>
        <translation>Выберите диск выше или папку в «Анализировать…».</translation>
    </message>
    <message>
        <source>Analisar a pasta pessoal</source>
        <translation>Анализировать домашнюю папку</translation>
    </message>
    <message>
        <source>Análise em %1 s. Tamanhos = espaço ocupado no disco.</source>
        <translation>Анализ за %1 с. Размер = место, занятое на диске.</translation>
    </message>
    <message>
        <source>Itens da pasta</source>
        <translation>Содержимое папки</translation>
    </message>
    <message>
        <source>%1 — %2 arquivos</source>
        <translation>%1 — файлов: %2</translation>
    </message>
    <message>
        <source>Mostrar a pasta em nova aba</source>
        <translation>Показать папку в новой вкладке</translation>
    </message>
    <message>
        <source>Mover para a Lixeira…</source>
        <translation>Переместить в корзину…</translation>
    </message>
    <message>
        <source>Maiores arquivos</source>
        <translation>Самые большие файлы</translation>
    </message>
    <message>
        <source>Mostrar menos</source>
        <translation>Показать меньше</translation>
    </message>
    <message>
        <source>Mostrar mais</source>
        <translation>Показать больше</translation>
    </message>
    <message>
        <source>%1 arquivos — %2</source>
        <translation>Файлов: %1 — %2</translation>
    </message>
    <message>
        <source>Analisando %1…</source>
        <translation>Анализ %1…</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Atualizando a análise… %1</source>
        <translation>Обновление анализа… %1</translation>
    </message>
    <message>
        <source>Mover para a Lixeira (Ctrl+Delete)</source>
        <translation>Переместить в корзину (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Limpar seleção (Esc)</source>
        <translation>Снять выделение (Esc)</translation>
    </message>
    <message>
        <source>%1 pasta(s) do sistema ou de outros usuários não puderam ser lidas por falta de permissão e não entram nos totais.</source>
        <translation>Системные папки или папки других пользователей (%1) не удалось прочитать из-за нехватки прав; они не учтены в итогах.</translation>
    </message>
    <message>
        <source>Ver quais pastas</source>
        <translation>Показать какие</translation>
    </message>
    <message>
        <source>Clique para analisar o disco inteiro</source>
        <translation>Нажмите, чтобы проанализировать весь диск</translation>
    </message>
    <message>
        <source>Detalhes do disco: marca, modelo, saúde, partições e swap</source>
        <translation>Сведения о диске: производитель, модель, состояние, разделы и swap</translation>
    </message>
    <message>
        <source>%1 livres de %2</source>
        <translation>Свободно %1 из %2</translation>
    </message>
    <message>
        <source>Arraste arquivos para cá para tê-los sempre à mão.</source>
        <translation>Перетащите сюда файлы, чтобы они всегда были под рукой.</translation>
    </message>
    <message>
        <source>Os arquivos que você abrir aparecerão aqui.</source>
        <translation>Здесь появятся файлы, которые вы открываете.</translation>
    </message>
    <message>
        <source>Livre no contêiner: %1</source>
        <translation>Свободно в контейнере: %1</translation>
    </message>
    <message>
        <source>Arquivos de swap (%1, %2)</source>
        <translation>Файлы подкачки (%1, %2)</translation>
    </message>
    <message>
        <source>Disco físico</source>
        <translation>Физический диск</translation>
    </message>
    <message>
        <source>Partições — %1</source>
        <translation>Разделы диска — %1</translation>
    </message>
    <message>
        <source>Swap (memória virtual)</source>
        <translation>Подкачка (виртуальная память)</translation>
    </message>
    <message>
        <source>Atividade</source>
        <translation>Активность</translation>
    </message>
    <message>
        <source>Detalhes do disco</source>
        <translation>Сведения о диске</translation>
    </message>
    <message>
        <source>Lendo informações do disco…</source>
        <translation>Чтение сведений о диске…</translation>
    </message>
    <message>
        <source>&amp;Refazer</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Nova janela</source>
        <translation>&amp;Новое окно</translation>
    </message>
    <message>
        <source>Nova &amp;aba</source>
        <translation>Новая &amp;вкладка</translation>
    </message>
    <message>
        <source>&amp;Fechar aba</source>
        <translation>&amp;Закрыть вкладку</translation>
    </message>
    <message>
        <source>&amp;Próxima aba</source>
        <translation>&amp;Следующая вкладка</translation>
    </message>
    <message>
        <source>Aba an&amp;terior</source>
        <translation>&amp;Предыдущая вкладка</translation>
    </message>
    <message>
        <source>&amp;Conectar a servidor…</source>
        <translation>Под&amp;ключиться к серверу…</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Configurações…</source>
        <translation>&amp;Настройки…</translation>
    </message>
    <message>
        <source>&amp;Permissões do Quillbrook…</source>
        <translation>&amp;Разрешения Quillbrook…</translation>
    </message>
    <message>
        <source>&amp;Site do Quillbrook</source>
        <translation>&amp;Сайт Quillbrook</translation>
    </message>
    <message>
        <source>&amp;Verificar atualizações…</source>
        <translation>&amp;Проверить обновления…</translation>
    </message>
    <message>
        <source>S&amp;obre o Quillbrook</source>
        <translation>&amp;О программе Quillbrook</translation>
    </message>
    <message>
        <source>Só a seção sai da Mesa de trabalho. Os arquivos, pastas e apps continuam onde estão.</source>
        <translation>С рабочего места убирается только раздел. Файлы, папки и приложения остаются на месте.</translation>
    </message>
    <message>
        <source>Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção.</source>
        <translation>Перетащите сюда файлы, папки или приложения — откуда угодно или из другого раздела.</translation>
    </message>
    <message>
        <source>Detalhes do disco — %1</source>
        <translation>Сведения о диске — %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>Uso total</source>
        <translation>Общая загрузка</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Ocioso</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>Процессы</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Потоки</translation>
    </message>
    <message>
        <source>Processos e threads aparecem depois de abrir a aba Processos uma vez.</source>
        <translation>Процессы и потоки появятся после первого открытия вкладки «Процессы».</translation>
    </message>
    <message>
        <source>%1 núcleos — uso nos últimos 90 segundos</source>
        <translation>Ядер: %1 — загрузка за последние 90 секунд</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>Состав</translation>
    </message>
    <message>
        <source>Conectada</source>
        <translation>Зарезервированная</translation>
    </message>
    <message>
        <source>Comprimida</source>
        <translation>Сжатая</translation>
    </message>
    <message>
        <source>Arquivos em cache</source>
        <translation>Кэшированные файлы</translation>
    </message>
    <message>
        <source>Swap usado</source>
        <translation>Использовано swap</translation>
    </message>
    <message>
        <source>A memória está apertada: o sistema está comprimindo e usando o disco (swap). Feche apps que não está usando — veja quem mais consome na aba Processos, ordenando por Memória.</source>
        <translation>Памяти не хватает: система сжимает данные и использует диск (swap). Закройте неиспользуемые приложения — кто потребляет больше всего, видно на вкладке «Процессы» при сортировке по памяти.</translation>
    </message>
    <message>
        <source>%1 em uso de %2</source>
        <translation>Используется %1 из %2</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Leitura e gravação de todos os discos</source>
        <translation>Чтение и запись всех дисков</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Gravação</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Ver o que ocupa espaço</source>
        <translation>Посмотреть, что занимает место</translation>
    </message>
    <message>
        <source>Rede</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Todas as conexões (Wi-Fi, cabo, VPN)</source>
        <translation>Все подключения (Wi-Fi, кабель, VPN)</translation>
    </message>
    <message>
        <source>Recebido</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Recebendo ↓</source>
        <translation>Приём ↓</translation>
    </message>
    <message>
        <source>Enviando ↑</source>
        <translation>Передача ↑</translation>
    </message>
    <message>
        <source>Conectada (sistema)</source>
        <translation>Зарезервированная (система)</translation>
    </message>
    <message>
        <source>Desempenho</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Ligado há %1</source>
        <translation>Время работы: %1</translation>
    </message>
    <message>
        <source>%1 núcleos</source>
        <translation>Ядер: %1</translation>
    </message>
    <message>
        <source>L %1 · G %2</source>
        <translation>Ч %1 · З %2</translation>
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
        <translation>% ЦП</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>Meus processos</source>
        <translation>Мои процессы</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>“%1” não é um aplicativo confiável e não abre arquivos.</source>
        <translation>«%1» — не доверенное приложение, оно не открывает файлы.</translation>
    </message>
    <message>
        <source>em %1 minuto</source>
        <translation>через %1 минуту</translation>
    </message>
    <message>
        <source>em %1 minutos</source>
        <translation>через %1 мин</translation>
    </message>
    <message>
        <source>em %1 hora</source>
        <translation>через %1 час</translation>
    </message>
    <message>
        <source>em %1 horas</source>
        <translation>через %1 ч</translation>
    </message>
    <message>
        <source>em %1 dia</source>
        <translation>через %1 день</translation>
    </message>
    <message>
        <source>em %1 dias</source>
        <translation>через %1 дн.</translation>
    </message>
    <message>
        <source>em %1 semana</source>
        <translation>через %1 неделю</translation>
    </message>
    <message>
        <source>em %1 semanas</source>
        <translation>через %1 нед.</translation>
    </message>
    <message>
        <source>em %1 mês</source>
        <translation>через %1 месяц</translation>
    </message>
    <message>
        <source>em %1 meses</source>
        <translation>через %1 мес.</translation>
    </message>
    <message>
        <source>em %1 ano</source>
        <translation>через %1 год</translation>
    </message>
    <message>
        <source>em %1 anos</source>
        <translation>через %1 г.</translation>
    </message>
    <message>
        <source>amanhã</source>
        <translation>завтра</translation>
    </message>
    <message>
        <source>próxima semana</source>
        <translation>на следующей неделе</translation>
    </message>
    <message>
        <source>semana passada</source>
        <translation>на прошлой неделе</translation>
    </message>
    <message>
        <source>próximo mês</source>
        <translation>в следующем месяце</translation>
    </message>
    <message>
        <source>mês passado</source>
        <translation>в прошлом месяце</translation>
    </message>
    <message>
        <source>próximo ano</source>
        <translation>в следующем году</translation>
    </message>
    <message>
        <source>ano passado</source>
        <translation>в прошлом году</translation>
    </message>
    <message>
        <source>Remover dos Recentes</source>
        <translation>Удалить из недавних</translation>
    </message>
    <message>
        <source>Abrir local</source>
        <translation>Открыть расположение</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Forçar</source>
        <translation>Принудительно</translation>
    </message>
    <message>
        <source>Lendo processos…</source>
        <translation>Чтение процессов…</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>ЦП:</translation>
    </message>
    <message>
        <source>Memória:</source>
        <translation>Память:</translation>
    </message>
    <message>
        <source>Caminhos de processos de outros usuários só aparecem com privilégios de administrador.</source>
        <translation>Пути процессов других пользователей видны только с правами администратора.</translation>
    </message>
    <message>
        <source>Processos: %1</source>
        <translation>Процессы: %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>Потоки: %1</translation>
    </message>
    <message>
        <source>Forçar encerramento</source>
        <translation>Завершить принудительно</translation>
    </message>
    <message>
        <source>Abrir local em nova aba</source>
        <translation>Открыть расположение в новой вкладке</translation>
    </message>
    <message>
        <source>Forçar o encerramento?</source>
        <translation>Завершить принудительно?</translation>
    </message>
    <message>
        <source>Encerrar processo?</source>
        <translation>Завершить процесс?</translation>
    </message>
    <message>
        <source>“%1” será fechado imediatamente. Trabalho não salvo será perdido.</source>
        <translation>«%1» будет закрыт немедленно. Несохранённая работа будет потеряна.</translation>
    </message>
    <message>
        <source>“%1” será solicitado a fechar (o app pode pedir para salvar).</source>
        <translation>«%1» получит запрос на закрытие (приложение может предложить сохранить).</translation>
    </message>
    <message>
        <source>A cópia anterior não pôde ir para a Lixeira.</source>
        <translation>Предыдущую копию не удалось переместить в корзину.</translation>
    </message>
    <message>
        <source>O arquivo baixado não confere com a atualização anunciada.</source>
        <translation>Загруженный файл не соответствует объявленному обновлению.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações não pôde ser lida.</source>
        <translation>Не удалось прочитать ответ сервера обновлений.</translation>
    </message>
    <message>
        <source>O endereço de atualizações não usa uma conexão segura (https).</source>
        <translation>Адрес обновлений не использует защищённое соединение (https).</translation>
    </message>
    <message>
        <source>O servidor de atualizações respondeu com o código %1.</source>
        <translation>Сервер обновлений ответил кодом %1.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações é grande demais.</source>
        <translation>Ответ сервера обновлений слишком большой.</translation>
    </message>
    <message>
        <source>“%1” não é um programa que possa ser aberto.</source>
        <translation>«%1» — не программа, которую можно открыть.</translation>
    </message>
    <message>
        <source>O processo a esperar é inválido.</source>
        <translation>Неверный процесс для ожидания.</translation>
    </message>
    <message>
        <source>O programa que reabre o Quillbrook não pôde ser iniciado: %1</source>
        <translation>Не удалось запустить программу, которая заново открывает Quillbrook: %1</translation>
    </message>
    <message>
        <source>Remover da seção</source>
        <translation>Убрать из раздела</translation>
    </message>
    <message>
        <source>Remover da Mesa de trabalho</source>
        <translation>Убрать с рабочего места</translation>
    </message>
    <message>
        <source>Remover da seção (o arquivo continua no lugar)</source>
        <translation>Убрать из раздела (файл останется на месте)</translation>
    </message>
    <message>
        <source>Remover desta lista</source>
        <translation>Убрать из этого списка</translation>
    </message>
    <message>
        <source>Fixar pasta…</source>
        <translation>Закрепить папку…</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Adicionar app…</source>
        <translation>Добавить приложение…</translation>
    </message>
    <message>
        <source>Privacidade dos Recentes</source>
        <translation>Конфиденциальность недавних</translation>
    </message>
    <message>
        <source>Nenhuma pasta fixada. Arraste pastas para cá ou use “Fixar pasta…”.</source>
        <translation>Нет закреплённых папок. Перетащите папки сюда или используйте «Закрепить папку…».</translation>
    </message>
    <message>
        <source>Arraste aplicativos da pasta Aplicativos para cá ou use “Adicionar app…”. Soltar um arquivo em cima de um app abre o arquivo com ele.</source>
        <translation>Перетащите сюда приложения или используйте «Добавить приложение…». Если бросить файл на приложение, оно его откроет.</translation>
    </message>
    <message>
        <source>Os arquivos recentes aparecem depois de configurar as permissões.</source>
        <translation>Недавние файлы появятся после настройки разрешений.</translation>
    </message>
    <message>
        <source>Configurar…</source>
        <translation>Настроить…</translation>
    </message>
    <message>
        <source>Fixar</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Aplicativos (*.desktop)</source>
        <translation>Приложения (*.desktop)</translation>
    </message>
    <message>
        <source>Limpar Recentes…</source>
        <translation>Очистить недавние…</translation>
    </message>
    <message>
        <source>Ocultar Recentes (e parar de registrar)</source>
        <translation>Скрыть недавние (и перестать записывать)</translation>
    </message>
    <message>
        <source>Para mostrar de novo: Configurações → Geral → Privacidade</source>
        <translation>Чтобы снова показать: Настройки → Общие → Конфиденциальность</translation>
    </message>
    <message>
        <source>Limpar os Recentes?</source>
        <translation>Очистить недавние?</translation>
    </message>
    <message>
        <source>A lista de arquivos usados recentemente é apagada. Nenhum arquivo é excluído.</source>
        <translation>Список недавно использованных файлов будет стёрт. Сами файлы не удаляются.</translation>
    </message>
    <message>
        <source>Limpar Recentes</source>
        <translation>Очистить недавние</translation>
    </message>
    <message>
        <source>&amp;Instalar atualizações automaticamente</source>
        <translation>&amp;Автоматически устанавливать обновления</translation>
    </message>
    <message>
        <source>Mover o Quillbrook para a pasta Aplicativos?</source>
        <translation>Переместить Quillbrook в папку «Приложения»?</translation>
    </message>
    <message>
        <source>Assim ele aparece no menu de aplicativos e se atualiza sozinho. Fora da pasta Aplicativos, ele fica onde foi baixado.</source>
        <translation>Тогда он появится в меню приложений и будет обновляться сам. Вне папки «Приложения» он остаётся там, куда был загружен.</translation>
    </message>
    <message>
        <source>Mover para Aplicativos</source>
        <translation>Переместить в «Приложения»</translation>
    </message>
    <message>
        <source>Agora não</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Não perguntar de novo</source>
        <translation>Больше не спрашивать</translation>
    </message>
    <message>
        <source>Não foi possível mover o Quillbrook.</source>
        <translation>Не удалось переместить Quillbrook.</translation>
    </message>
    <message>
        <source>Copie o Quillbrook para a pasta Applications da sua pasta pessoal e abra-o de lá.</source>
        <translation>Скопируйте Quillbrook в папку Applications в вашей домашней папке и откройте его оттуда.</translation>
    </message>
    <message>
        <source>Você está usando a versão mais recente.</source>
        <translation>У вас последняя версия.</translation>
    </message>
    <message>
        <source>O Quillbrook %1 é a versão mais recente disponível.</source>
        <translation>Quillbrook %1 — самая новая доступная версия.</translation>
    </message>
    <message>
        <source>Não foi possível procurar atualizações.</source>
        <translation>Не удалось проверить обновления.</translation>
    </message>
    <message>
        <source>Não foi possível instalar a atualização.</source>
        <translation>Не удалось установить обновление.</translation>
    </message>
    <message>
        <source>Atualização do Quillbrook</source>
        <translation>Обновление Quillbrook</translation>
    </message>
    <message>
        <source>Uma nova versão do Quillbrook está disponível!</source>
        <translation>Доступна новая версия Quillbrook!</translation>
    </message>
    <message>
        <source>O Quillbrook %1 está disponível — você tem a versão %2.</source>
        <translation>Доступен Quillbrook %1 — у вас версия %2.</translation>
    </message>
    <message>
        <source>Notas da versão</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <source>Instalar atualização</source>
        <translation>Установить обновление</translation>
    </message>
    <message>
        <source>Abrir página de download</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message>
        <source>O Quillbrook %1 foi instalado.</source>
        <translation>Quillbrook %1 установлен.</translation>
    </message>
    <message>
        <source>Reinicie o Quillbrook para usar a nova versão.</source>
        <translation>Перезапустите Quillbrook, чтобы использовать новую версию.</translation>
    </message>
    <message>
        <source>Reiniciar agora</source>
        <translation>Перезапустить сейчас</translation>
    </message>
    <message>
        <source>Mais tarde</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Um gerenciador de arquivos com abas, feito para Linux.</source>
        <translation>Файловый менеджер с вкладками, созданный для Linux.</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Versão %1 (%2)</source>
        <translation>Версия %1 (%2)</translation>
    </message>
    <message>
        <source>Desenvolvido por</source>
        <translation>Разработчик</translation>
    </message>
    <message>
        <source>Verificar atualizações…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Automático — %1</source>
        <translation>Автоматически — %1</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>O idioma muda depois de reabrir o Quillbrook.</source>
        <translation>Язык изменится после повторного открытия Quillbrook.</translation>
    </message>
    <message>
        <source>Reabrir agora</source>
        <translation>Открыть заново сейчас</translation>
    </message>
    <message>
        <source>Abrir novas janelas em</source>
        <translation>Открывать новые окна в</translation>
    </message>
    <message>
        <source>Exibição padrão</source>
        <translation>Вид по умолчанию</translation>
    </message>
    <message>
        <source>Mostrar itens ocultos</source>
        <translation>Показывать скрытые объекты</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no visualizador do Quillbrook</source>
        <translation>Открывать фото и видео в просмотрщике Quillbrook</translation>
    </message>
    <message>
        <source>Pedir confirmação antes de mover para a Lixeira</source>
        <translation>Спрашивать перед перемещением в корзину</translation>
    </message>
    <message>
        <source>As mudanças valem para as próximas abas e janelas.</source>
        <translation>Изменения применяются к новым вкладкам и окнам.</translation>
    </message>
    <message>
        <source>Privacidade</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message>
        <source>Mostrar arquivos recentes na Mesa de trabalho</source>
        <translation>Показывать недавние файлы на рабочем месте</translation>
    </message>
    <message>
        <source>Desligado, o Quillbrook não mostra nem registra os arquivos que você abre.</source>
        <translation>Когда выключено, Quillbrook не показывает и не записывает открываемые вами файлы.</translation>
    </message>
    <message>
        <source>Limpar histórico de Recentes</source>
        <translation>Очистить историю недавних</translation>
    </message>
    <message>
        <source>Limpo</source>
        <translation>Очищено</translation>
    </message>
    <message>
        <source>Acesso Total ao Disco</source>
        <translation>Полный доступ к диску</translation>
    </message>
    <message>
        <source>Necessário para ver a Lixeira, pastas protegidas do sistema e para o Uso do disco contar tudo. Depois de ativar, feche e abra o Quillbrook.</source>
        <translation>Нужен, чтобы видеть корзину и защищённые системные папки, а также чтобы «Использование диска» учитывало всё. После включения закройте и снова откройте Quillbrook.</translation>
    </message>
    <message>
        <source>Abrir o assistente de permissões…</source>
        <translation>Открыть помощник разрешений…</translation>
    </message>
    <message>
        <source>Mostrar a pasta da Lixeira</source>
        <translation>Показать папку корзины</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Bem-vindo ao Quillbrook</source>
        <translation>Добро пожаловать в Quillbrook</translation>
    </message>
    <message>
        <source>Para funcionar como um gerenciador de arquivos completo, o Quillbrook precisa de algumas permissões do sistema. Você pode mudar tudo depois em Configurações → Permissões.</source>
        <translation>Чтобы работать как полноценный файловый менеджер, Quillbrook нужны некоторые системные разрешения. Всё это можно изменить позже в разделе Настройки → Разрешения.</translation>
    </message>
    <message>
        <source>Libera a Lixeira, as pastas protegidas e o Uso do disco completo — sem avisos pasta por pasta.</source>
        <translation>Открывает доступ к корзине, защищённым папкам и полному использованию диска — без запросов для каждой папки.</translation>
    </message>
    <message>
        <source>Controlar o gerenciador de arquivos</source>
        <translation>Управление файловым менеджером</translation>
    </message>
    <message>
        <source>Usado para “Esvaziar Lixeira” em todos os discos.</source>
        <translation>Используется для «Очистить корзину» на всех дисках.</translation>
    </message>
    <message>
        <source>Controlar o Terminal</source>
        <translation>Управление терминалом</translation>
    </message>
    <message>
        <source>Usado em “Abrir no Terminal” para deixar o nome do arquivo já digitado.</source>
        <translation>Используется в «Открыть в терминале», чтобы имя файла было уже введено.</translation>
    </message>
    <message>
        <source>Na pasta que se abriu, a pasta **Trash** precisa ser sua e permitir leitura e escrita. Corrija as permissões dela e reabra o Quillbrook.</source>
        <translation>В открывшейся папке папка **Trash** должна принадлежать вам и разрешать чтение и запись. Исправьте её права и снова откройте Quillbrook.</translation>
    </message>
    <message>
        <source>Já corrigi — reabrir o Quillbrook</source>
        <translation>Исправлено — открыть Quillbrook заново</translation>
    </message>
    <message>
        <source>Pular por enquanto</source>
        <translation>Пропустить пока</translation>
    </message>
    <message>
        <source>Não mostrar de novo</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Sem isso, este assistente aparece ao abrir o Quillbrook enquanto faltar o Acesso Total ao Disco</source>
        <translation>Без этого помощник появляется при запуске Quillbrook, пока нет полного доступа к диску</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Permitir tudo</source>
        <translation>Разрешить всё</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Atualizações</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <source>O Quillbrook não pôde ser reaberto e continua aberto.</source>
        <translation>Не удалось заново открыть Quillbrook, он остаётся открытым.</translation>
    </message>
    <message>
        <source>A pasta da Lixeira não pôde ser mostrada.</source>
        <translation>Не удалось показать папку корзины.</translation>
    </message>
    <message>
        <source>Instalar atualizações automaticamente</source>
        <translation>Автоматически устанавливать обновления</translation>
    </message>
    <message>
        <source>Verificar atualizações agora</source>
        <translation>Проверить обновления сейчас</translation>
    </message>
    <message>
        <source>O Quillbrook procura versões novas ao abrir e a cada hora. Quando há, aparece um aviso com as novidades.</source>
        <translation>Quillbrook ищет новые версии при запуске и каждый час. Если есть новая, появляется уведомление с описанием изменений.</translation>
    </message>
    <message>
        <source>Esta versão do Quillbrook não procura atualizações.</source>
        <translation>Эта версия Quillbrook не проверяет обновления.</translation>
    </message>
    <message>
        <source>O anúncio da atualização não indica onde obtê-la.</source>
        <translation>В объявлении об обновлении не указано, где его получить.</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Buscar processo ou PID</source>
        <translation>Поиск процесса или PID</translation>
    </message>
    <message>
        <source>Quillbrook</source>
        <translation>Quillbrook</translation>
    </message>
    <message>
        <source>A nova versão abre da próxima vez que você abrir o Quillbrook.</source>
        <translation>Новая версия откроется при следующем запуске Quillbrook.</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>Não foi possível carregar o suporte de rede.</source>
        <translation>Не удалось загрузить поддержку сети.</translation>
    </message>
</context>
</TS>
