<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="pt_BR">
<context>
    <name>Quillbrook</name>
    <message>
        <source>Pasta de arquivos</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Relevância</source>
        <translation>關聯性</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Data de modificação</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Mesa de trabalho</source>
        <translation>工作台</translation>
    </message>
    <message>
        <source>Pasta pessoal</source>
        <translation>個人資料夾</translation>
    </message>
    <message>
        <source>Última pasta aberta</source>
        <translation>上次開啟的資料夾</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>Ícones extra grandes</source>
        <translation>超大圖示</translation>
    </message>
    <message>
        <source>Ícones grandes</source>
        <translation>大圖示</translation>
    </message>
    <message>
        <source>Ícones médios</source>
        <translation>中圖示</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>Você não tem permissão para ver o conteúdo da pasta “%1”.</source>
        <translation>您沒有權限檢視資料夾「%1」的內容。</translation>
    </message>
    <message>
        <source>A pasta “%1” não existe mais.</source>
        <translation>資料夾「%1」已不存在。</translation>
    </message>
    <message>
        <source>Não foi possível abrir a pasta “%1”: %2</source>
        <translation>無法開啟資料夾「%1」：%2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo ZIP.</source>
        <translation>無法建立 ZIP 壓縮檔。</translation>
    </message>
    <message>
        <source>Não foi possível extrair “%1”.</source>
        <translation>無法解壓縮「%1」。</translation>
    </message>
    <message>
        <source>O Quillbrook não encontrou “%1”. Verifique o caminho e tente novamente.</source>
        <translation>Quillbrook 找不到「%1」。請檢查路徑後再試一次。</translation>
    </message>
    <message>
        <source>Lixeira</source>
        <translation>垃圾桶</translation>
    </message>
    <message>
        <source>Uso do disco</source>
        <translation>磁碟用量</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>監視器</translation>
    </message>
    <message>
        <source>Resultados da pesquisa em %1</source>
        <translation>在 %1 中的搜尋結果</translation>
    </message>
    <message>
        <source>já existe um item chamado “%1”</source>
        <translation>已有名為「%1」的項目</translation>
    </message>
    <message>
        <source>Não foi possível criar “%1”: %2</source>
        <translation>無法建立「%1」：%2</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Não foi possível renomear “%1”: %2</source>
        <translation>無法重新命名「%1」：%2</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Mover para cá</source>
        <translation>移到這裡</translation>
    </message>
    <message>
        <source>Para onde tirar “%1” da Lixeira?</source>
        <translation>要把「%1」從垃圾桶還原到哪裡？</translation>
    </message>
    <message>
        <source>Para onde tirar %1 itens da Lixeira?</source>
        <translation>要把 %1 個項目從垃圾桶還原到哪裡？</translation>
    </message>
    <message>
        <source>Escolha o app para abrir “%1”</source>
        <translation>選擇要用來開啟「%1」的 App</translation>
    </message>
    <message>
        <source>Permitido</source>
        <translation>已允許</translation>
    </message>
    <message>
        <source>Negado</source>
        <translation>已拒絕</translation>
    </message>
    <message>
        <source>Ainda não pedido</source>
        <translation>尚未要求</translation>
    </message>
    <message>
        <source>Verificando…</source>
        <translation>正在檢查…</translation>
    </message>
    <message>
        <source>Área de Trabalho</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Músicas</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Vídeos</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Compactar</source>
        <translation>壓縮</translation>
    </message>
    <message>
        <source>Extrair</source>
        <translation>解壓縮</translation>
    </message>
    <message>
        <source>Só o nome</source>
        <translation>僅名稱</translation>
    </message>
    <message>
        <source>Só a extensão</source>
        <translation>僅副檔名</translation>
    </message>
    <message>
        <source>Nome e extensão</source>
        <translation>名稱和副檔名</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>minúsculas</source>
        <translation>小寫</translation>
    </message>
    <message>
        <source>MAIÚSCULAS</source>
        <translation>大寫</translation>
    </message>
    <message>
        <source>Primeira Letra Maiúscula</source>
        <translation>字首大寫</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… 以及其他 %1 個</translation>
    </message>
    <message>
        <source>O destino “%1” já tem um item chamado:</source>
        <translation>目的地「%1」已有同名的項目：</translation>
    </message>
    <message>
        <source>O destino “%1” já tem %2 itens com estes nomes:</source>
        <translation>目的地「%1」已有 %2 個同名的項目：</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/秒</translation>
    </message>
    <message>
        <source>restam %1</source>
        <translation>剩餘 %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小時 %2 分</translation>
    </message>
    <message>
        <source> - Cópia</source>
        <translation> - 複本</translation>
    </message>
    <message>
        <source> - Cópia (%1)</source>
        <translation> - 複本 (%1)</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>復原%1</translation>
    </message>
    <message>
        <source>Não foi possível apagar “%1”: %2</source>
        <translation>無法刪除「%1」：%2</translation>
    </message>
    <message>
        <source>Não foi possível esvaziar a Lixeira: %1</source>
        <translation>無法清空垃圾桶：%1</translation>
    </message>
    <message>
        <source>Operação cancelada.</source>
        <translation>作業已取消。</translation>
    </message>
    <message>
        <source>“%1” é um socket ou um dispositivo, que não pode ser copiado</source>
        <translation>「%1」是通訊端或裝置，無法複製</translation>
    </message>
    <message>
        <source>a pasta “%1” aparece dentro de si mesma</source>
        <translation>資料夾「%1」出現在自己裡面</translation>
    </message>
    <message>
        <source>Não foi possível copiar “%1”: %2</source>
        <translation>無法複製「%1」：%2</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1”: %2</source>
        <translation>無法移動「%1」：%2</translation>
    </message>
    <message>
        <source>“%1” foi copiado, mas o original não pôde ser apagado: %2</source>
        <translation>「%1」已複製，但無法移除原始檔案：%2</translation>
    </message>
    <message>
        <source>Não é possível mover “%1” para dentro de si mesmo.</source>
        <translation>無法把「%1」移到自己裡面。</translation>
    </message>
    <message>
        <source>Não é possível copiar “%1” para dentro de si mesmo.</source>
        <translation>無法把「%1」複製到自己裡面。</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1” por ele mesmo.</source>
        <translation>無法用「%1」取代它自己。</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1”, porque ele contém o item que o substituiria.</source>
        <translation>無法取代「%1」，因為它包含了要取代它的項目。</translation>
    </message>
    <message>
        <source>O item substituído “%1” ficou na Lixeira: %2</source>
        <translation>被取代的項目「%1」留在垃圾桶中：%2</translation>
    </message>
    <message>
        <source>Não foi possível tirar “%1” da Lixeira: %2</source>
        <translation>無法將「%1」從垃圾桶取出：%2</translation>
    </message>
    <message>
        <source>Não foi possível pôr “%1” de volta: já existe um item com esse nome em “%2”.</source>
        <translation>無法還原「%1」：「%2」中已有同名的項目。</translation>
    </message>
    <message>
        <source>Movendo “%1” para %2</source>
        <translation>正在將「%1」移到 %2</translation>
    </message>
    <message>
        <source>Copiando “%1” para %2</source>
        <translation>正在將「%1」複製到 %2</translation>
    </message>
    <message>
        <source>Movendo “%1” para a Lixeira</source>
        <translation>正在將「%1」移至垃圾桶</translation>
    </message>
    <message>
        <source>Movendo %1 itens para a Lixeira</source>
        <translation>正在將 %1 個項目移至垃圾桶</translation>
    </message>
    <message>
        <source>%1 de %2 itens</source>
        <translation>%1 / %2 個項目</translation>
    </message>
    <message>
        <source>Movendo %1 itens para %2</source>
        <translation>正在將 %1 個項目移到 %2</translation>
    </message>
    <message>
        <source>Copiando %1 itens para %2</source>
        <translation>正在將 %1 個項目複製到 %2</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Não foi possível desfazer %1 completamente.</source>
        <translation>無法完整復原%1。</translation>
    </message>
    <message>
        <source>Nenhum navegador está instalado para abrir “%1”.</source>
        <translation>沒有安裝可開啟「%1」的網頁瀏覽器。</translation>
    </message>
    <message>
        <source>Nenhum aplicativo sabe abrir “%1”.</source>
        <translation>沒有應用程式可以開啟「%1」。</translation>
    </message>
    <message>
        <source>Não foi possível abrir “%1”: %2</source>
        <translation>無法開啟「%1」：%2</translation>
    </message>
    <message>
        <source>O aplicativo “%1” não foi encontrado.</source>
        <translation>找不到應用程式「%1」。</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode ficar vazio.</source>
        <translation>檔名不能空白。</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere /</source>
        <translation>檔名不能包含字元 /</translation>
    </message>
    <message>
        <source>“%1” não pode ser usado como nome de arquivo.</source>
        <translation>「%1」不能當作檔名。</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere nulo.</source>
        <translation>檔名不能包含空字元。</translation>
    </message>
    <message>
        <source>O nome do arquivo é longo demais.</source>
        <translation>檔名太長。</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Não foi possível abrir o terminal.</source>
        <translation>無法開啟終端機。</translation>
    </message>
    <message>
        <source>Nenhum emulador de terminal foi encontrado.</source>
        <translation>找不到終端機模擬程式。</translation>
    </message>
    <message>
        <source>Não foi possível preparar o terminal: %1</source>
        <translation>無法準備終端機：%1</translation>
    </message>
    <message>
        <source>a pasta %1 não pertence ao usuário</source>
        <translation>資料夾 %1 不屬於目前的使用者</translation>
    </message>
    <message>
        <source>não há pasta de execução do usuário</source>
        <translation>沒有使用者執行階段資料夾</translation>
    </message>
    <message>
        <source>“%1” já está na Lixeira.</source>
        <translation>「%1」已經在垃圾桶中。</translation>
    </message>
    <message>
        <source>“%1” faz parte da Lixeira e não pode ir para ela.</source>
        <translation>「%1」是垃圾桶的一部分，無法移至垃圾桶。</translation>
    </message>
    <message>
        <source>O volume de “%1” não tem uma Lixeira que o Quillbrook possa usar.</source>
        <translation>「%1」所在的磁碟區沒有 Quillbrook 可用的垃圾桶。</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1” para a Lixeira: %2</source>
        <translation>無法將「%1」移至垃圾桶：%2</translation>
    </message>
    <message>
        <source>; ficou como “%1”</source>
        <translation>；現在名為「%1」</translation>
    </message>
    <message>
        <source>Fotos e imagens</source>
        <translation>照片和影像</translation>
    </message>
    <message>
        <source>Músicas e áudio</source>
        <translation>音樂和音訊</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Compactados e instaladores</source>
        <translation>壓縮檔和安裝程式</translation>
    </message>
    <message>
        <source>Desenvolvimento</source>
        <translation>開發</translation>
    </message>
    <message>
        <source>Caches e temporários</source>
        <translation>快取和暫存檔</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Não foi possível analisar “%1”: %2</source>
        <translation>無法分析「%1」：%2</translation>
    </message>
    <message>
        <source>“%1” é um volume e não pode ir para a Lixeira.</source>
        <translation>「%1」是磁碟區，無法移至垃圾桶。</translation>
    </message>
    <message>
        <source>A pasta pessoal não pode ir para a Lixeira.</source>
        <translation>個人資料夾無法移至垃圾桶。</translation>
    </message>
    <message>
        <source>“%1” é a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>「%1」是正在分析的資料夾，無法移至垃圾桶。</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>藍牙</translation>
    </message>
    <message>
        <source>Não há programa para compartilhar os arquivos.</source>
        <translation>沒有可用來分享檔案的程式。</translation>
    </message>
    <message>
        <source>Não foi possível compartilhar: %1</source>
        <translation>無法分享：%1</translation>
    </message>
    <message>
        <source>Permita que o Quillbrook veja a Lixeira</source>
        <translation>允許 Quillbrook 檢視垃圾桶</translation>
    </message>
    <message>
        <source>Clique em Permitir para que o Quillbrook leia a Lixeira. Se a pasta da Lixeira estiver com permissões erradas, abra a pasta que a contém e corrija-as.</source>
        <translation>按一下「允許」，讓 Quillbrook 可以讀取垃圾桶。如果垃圾桶資料夾的權限不正確，請開啟包含它的資料夾並修正權限。</translation>
    </message>
    <message>
        <source>Permitir</source>
        <translation>允許</translation>
    </message>
    <message>
        <source>Abrir a pasta da Lixeira…</source>
        <translation>開啟垃圾桶資料夾…</translation>
    </message>
    <message>
        <source>Para ver a Lixeira, o Quillbrook precisa de permissão</source>
        <translation>Quillbrook 需要權限才能檢視垃圾桶</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta pasta</source>
        <translation>無法開啟這個資料夾</translation>
    </message>
    <message>
        <source>As permissões desta pasta não deixam sua conta ver o que ela contém. Quem é dono dela (ou o administrador do sistema) pode liberar o acesso.</source>
        <translation>這個資料夾的權限不允許您的帳號檢視其中的內容。它的擁有者（或系統管理員）可以開放存取權。</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira…</source>
        <translation>清空垃圾桶…</translation>
    </message>
    <message>
        <source>Pesquisando…</source>
        <translation>正在搜尋…</translation>
    </message>
    <message>
        <source>A Lixeira está vazia.</source>
        <translation>垃圾桶是空的。</translation>
    </message>
    <message>
        <source>Esta pasta está vazia.</source>
        <translation>這個資料夾是空的。</translation>
    </message>
    <message>
        <source>Nenhum item corresponde à pesquisa.</source>
        <translation>沒有符合搜尋的項目。</translation>
    </message>
    <message>
        <source>Verifique a ortografia ou tente outros filtros.</source>
        <translation>請檢查拼字，或試試其他篩選條件。</translation>
    </message>
    <message>
        <source>Tente ativar “Todas as subpastas” em Opções de pesquisa.</source>
        <translation>請試著在「搜尋選項」中開啟「所有子資料夾」。</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Nova pasta</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Documento de texto</source>
        <translation>文字文件</translation>
    </message>
    <message>
        <source>Novo Documento de Texto</source>
        <translation>新增文字文件</translation>
    </message>
    <message>
        <source>Copiar caminho</source>
        <translation>複製路徑</translation>
    </message>
    <message>
        <source>Abrir no Terminal</source>
        <translation>在終端機中開啟</translation>
    </message>
    <message>
        <source>Analisar uso do disco desta pasta</source>
        <translation>分析這個資料夾的磁碟用量</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Mostrar na pasta</source>
        <translation>在資料夾中顯示</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Tirar da Lixeira…</source>
        <translation>還原…</translation>
    </message>
    <message>
        <source>Abrir em nova aba</source>
        <translation>在新分頁中開啟</translation>
    </message>
    <message>
        <source>Analisar uso do disco</source>
        <translation>分析磁碟用量</translation>
    </message>
    <message>
        <source>Abrir local do arquivo</source>
        <translation>開啟檔案位置</translation>
    </message>
    <message>
        <source>Abrir no visualizador</source>
        <translation>在檢視器中開啟</translation>
    </message>
    <message>
        <source>Abrir com</source>
        <translation>開啟檔案的程式</translation>
    </message>
    <message>
        <source>Visualização Rápida</source>
        <translation>快速查看</translation>
    </message>
    <message>
        <source>Desafixar do Acesso rápido</source>
        <translation>從快速存取取消釘選</translation>
    </message>
    <message>
        <source>Fixar no Acesso rápido</source>
        <translation>釘選到快速存取</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Renomear %1 itens…</source>
        <translation>重新命名 %1 個項目…</translation>
    </message>
    <message>
        <source>Remover dos Favoritos</source>
        <translation>從收藏中移除</translation>
    </message>
    <message>
        <source>Adicionar aos Favoritos</source>
        <translation>加入收藏</translation>
    </message>
    <message>
        <source>Compartilhar</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Compactar para arquivo ZIP</source>
        <translation>壓縮成 ZIP 壓縮檔</translation>
    </message>
    <message>
        <source>Extrair tudo</source>
        <translation>全部解壓縮</translation>
    </message>
    <message>
        <source>%1 (padrão)</source>
        <translation>%1（預設）</translation>
    </message>
    <message>
        <source>Outro…</source>
        <translation>其他…</translation>
    </message>
    <message>
        <source>Escolha o aplicativo para abrir “%1”:</source>
        <translation>選擇要用來開啟「%1」的應用程式：</translation>
    </message>
    <message>
        <source>o app</source>
        <translation>該 App</translation>
    </message>
    <message>
        <source>Não foi possível encerrar “%1”.</source>
        <translation>無法結束「%1」。</translation>
    </message>
    <message>
        <source>Este processo pertence a outro usuário ou ao sistema, e o Quillbrook não tem permissão para encerrá-lo.</source>
        <translation>這個處理程序屬於其他使用者或系統，Quillbrook 沒有權限結束它。</translation>
    </message>
    <message>
        <source>Não foi possível encerrar o processo %1: %2.</source>
        <translation>無法結束處理程序 %1：%2。</translation>
    </message>
    <message>
        <source>“%1” contém a pasta pessoal ou a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>「%1」包含個人資料夾或正在分析的資料夾，無法移至垃圾桶。</translation>
    </message>
    <message>
        <source>Não há espaço livre suficiente para extrair “%1”.</source>
        <translation>可用空間不足，無法解壓縮「%1」。</translation>
    </message>
    <message>
        <source>“%1” não é um arquivo comum. O Quillbrook começou com as configurações padrão.</source>
        <translation>「%1」不是一般檔案。Quillbrook 已使用預設設定啟動。</translation>
    </message>
    <message>
        <source>Não foi possível ler as configurações. O arquivo antigo foi guardado como “%1”.</source>
        <translation>無法讀取設定。舊檔案已保存為「%1」。</translation>
    </message>
    <message>
        <source>Crítica</source>
        <translation>嚴重</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Tamanho atual</source>
        <translation>目前大小</translation>
    </message>
    <message>
        <source>Em uso</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Criptografado</source>
        <translation>已加密</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Onde fica</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Pressão de memória</source>
        <translation>記憶體壓力</translation>
    </message>
    <message>
        <source>Lido desde que ligou</source>
        <translation>開機後讀取</translation>
    </message>
    <message>
        <source>Gravado desde que ligou</source>
        <translation>開機後寫入</translation>
    </message>
    <message>
        <source>Ligado há</source>
        <translation>已開機</translation>
    </message>
    <message>
        <source>Disco %1</source>
        <translation>磁碟 %1</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>韌體</translation>
    </message>
    <message>
        <source>Ativado</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>未啟用</translation>
    </message>
    <message>
        <source>Link PCIe</source>
        <translation>PCIe 連結</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>品牌</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>SSD (estado sólido)</source>
        <translation>SSD（固態硬碟）</translation>
    </message>
    <message>
        <source>HD (disco rígido)</source>
        <translation>HDD（傳統硬碟）</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>連接方式</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Externo</source>
        <translation>外接</translation>
    </message>
    <message>
        <source>Interno</source>
        <translation>內建</translation>
    </message>
    <message>
        <source>Saúde (SMART)</source>
        <translation>健康狀態 (SMART)</translation>
    </message>
    <message>
        <source>Tamanho físico</source>
        <translation>實體大小</translation>
    </message>
    <message>
        <source>Tamanho do bloco</source>
        <translation>區塊大小</translation>
    </message>
    <message>
        <source>Removível</source>
        <translation>可移除</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>識別碼</translation>
    </message>
    <message>
        <source>Cartão de memória (SD/MMC)</source>
        <translation>記憶卡 (SD/MMC)</translation>
    </message>
    <message>
        <source>Virtio (máquina virtual)</source>
        <translation>Virtio（虛擬機器）</translation>
    </message>
    <message>
        <source>Imagem de disco</source>
        <translation>磁碟映像檔</translation>
    </message>
    <message>
        <source>OK — verificado</source>
        <translation>良好 — 已驗證</translation>
    </message>
    <message>
        <source>⚠️ Falhando — faça backup agora</source>
        <translation>⚠️ 即將故障 — 請立即備份</translation>
    </message>
    <message>
        <source>Não informado por este disco</source>
        <translation>這個磁碟未提供</translation>
    </message>
    <message>
        <source>EFI (inicialização)</source>
        <translation>EFI（開機）</translation>
    </message>
    <message>
        <source>Windows (NTFS/exFAT/FAT)</source>
        <translation>Windows (NTFS/exFAT/FAT)</translation>
    </message>
    <message>
        <source>Sistema (Linux)</source>
        <translation>系統 (Linux)</translation>
    </message>
    <message>
        <source>Dados (seus arquivos e apps)</source>
        <translation>資料（您的檔案和 App）</translation>
    </message>
    <message>
        <source>Pré-inicialização</source>
        <translation>預先開機</translation>
    </message>
    <message>
        <source>Memória virtual (swap)</source>
        <translation>虛擬記憶體 (swap)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>磁碟區</translation>
    </message>
    <message>
        <source>Montado em</source>
        <translation>掛載於</translation>
    </message>
    <message>
        <source>Sistema de arquivos</source>
        <translation>檔案系統</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Usado</source>
        <translation>已使用</translation>
    </message>
    <message>
        <source>Criptografia</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Ativada</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>未啟用</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Somente leitura</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 天 %2 小時</translation>
    </message>
    <message>
        <source>“%1” será apagado para sempre. Não dá para desfazer.</source>
        <translation>「%1」將被永久刪除。這個動作無法復原。</translation>
    </message>
    <message>
        <source>%1 itens serão apagados para sempre. Não dá para desfazer.</source>
        <translation>%1 個項目將被永久刪除。這個動作無法復原。</translation>
    </message>
    <message>
        <source>“%1” vai para a Lixeira.</source>
        <translation>「%1」將移至垃圾桶。</translation>
    </message>
    <message>
        <source>%1 itens vão para a Lixeira.</source>
        <translation>%1 個項目將移至垃圾桶。</translation>
    </message>
    <message>
        <source>%1

Os arquivos substituídos vão para a Lixeira.</source>
        <translation>%1

被取代的檔案會移至垃圾桶。</translation>
    </message>
    <message>
        <source>Permissões do Quillbrook</source>
        <translation>Quillbrook 權限</translation>
    </message>
    <message>
        <source>Sobre o Quillbrook</source>
        <translation>關於 Quillbrook</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Este computador</source>
        <translation>這台電腦</translation>
    </message>
    <message>
        <source>Acesso rápido</source>
        <translation>快速存取</translation>
    </message>
    <message>
        <source>Detalhes do disco…</source>
        <translation>磁碟詳細資料…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Substituir ou ignorar arquivos</source>
        <translation>取代或略過檔案</translation>
    </message>
    <message>
        <source>Substituir os arquivos no destino</source>
        <translation>取代目的地中的檔案</translation>
    </message>
    <message>
        <source>Ignorar estes arquivos</source>
        <translation>略過這些檔案</translation>
    </message>
    <message>
        <source>Manter ambos (renomear os novos)</source>
        <translation>兩者都保留（重新命名新檔案）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Esvaziar a Lixeira?</source>
        <translation>要清空垃圾桶嗎？</translation>
    </message>
    <message>
        <source>Todos os itens da Lixeira serão apagados para sempre. Não dá para desfazer.</source>
        <translation>垃圾桶中的所有項目都將被永久刪除。這個動作無法復原。</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira</source>
        <translation>清空垃圾桶</translation>
    </message>
    <message>
        <source>Excluir permanentemente?</source>
        <translation>要永久刪除嗎？</translation>
    </message>
    <message>
        <source>Excluir permanentemente</source>
        <translation>永久刪除</translation>
    </message>
    <message>
        <source>Mover para a Lixeira?</source>
        <translation>要移至垃圾桶嗎？</translation>
    </message>
    <message>
        <source>Mover para a Lixeira</source>
        <translation>移至垃圾桶</translation>
    </message>
    <message>
        <source>Nova aba</source>
        <translation>新增分頁</translation>
    </message>
    <message>
        <source>Duplicar aba</source>
        <translation>複製分頁</translation>
    </message>
    <message>
        <source>Fechar aba</source>
        <translation>關閉分頁</translation>
    </message>
    <message>
        <source>Fechar outras abas</source>
        <translation>關閉其他分頁</translation>
    </message>
    <message>
        <source>Conectar a servidor…</source>
        <translation>連線到伺服器…</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Abrir a barra de menus</source>
        <translation>開啟選單列</translation>
    </message>
    <message>
        <source>Abrir o menu de contexto</source>
        <translation>開啟快顯選單</translation>
    </message>
    <message>
        <source>%1 (sem contar pastas)</source>
        <translation>%1（不含資料夾）</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <source>Criado</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Tela cheia</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Não foi possível reproduzir este arquivo.</source>
        <translation>無法播放這個檔案。</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Fechar o visualizador (Esc)</source>
        <translation>關閉檢視器 (Esc)</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Diminuir zoom (−)</source>
        <translation>縮小 (−)</translation>
    </message>
    <message>
        <source>Ajustar à janela (0)</source>
        <translation>符合視窗大小 (0)</translation>
    </message>
    <message>
        <source>Aumentar zoom (+)</source>
        <translation>放大 (+)</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar miniaturas</source>
        <translation>顯示或隱藏縮圖</translation>
    </message>
    <message>
        <source>Abrir no app padrão</source>
        <translation>以預設 App 開啟</translation>
    </message>
    <message>
        <source>Excluir (vai para a Lixeira)</source>
        <translation>刪除（移至垃圾桶）</translation>
    </message>
    <message>
        <source>Selecione um arquivo para visualizar.</source>
        <translation>選取檔案以預覽。</translation>
    </message>
    <message>
        <source>%1 itens selecionados</source>
        <translation>已選取 %1 個項目</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta imagem</source>
        <translation>無法開啟這張影像</translation>
    </message>
    <message>
        <source>Expressão regular inválida</source>
        <translation>無效的正規表示式</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>無效的名稱</translation>
    </message>
    <message>
        <source>Nome repetido</source>
        <translation>名稱重複</translation>
    </message>
    <message>
        <source>Já existe na pasta</source>
        <translation>資料夾中已存在</translation>
    </message>
    <message>
        <source>Renomear %1 itens</source>
        <translation>重新命名 %1 個項目</translation>
    </message>
    <message>
        <source>Resolva os conflitos em vermelho para continuar.</source>
        <translation>請解決紅色標示的衝突以繼續。</translation>
    </message>
    <message>
        <source>%1 de %2 itens serão renomeados. Dá para desfazer com Ctrl+Z.</source>
        <translation>%2 個項目中的 %1 個將重新命名。可以按 Ctrl+Z 復原。</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>正在計算…</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) …</source>
        <translation>%1（%2 位元組）…</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1（%2 位元組）</translation>
    </message>
    <message>
        <source>%1 arquivo(s), %2 pasta(s)</source>
        <translation>%1 個檔案，%2 個資料夾</translation>
    </message>
    <message>
        <source>Abre com</source>
        <translation>開啟程式</translation>
    </message>
    <message>
        <source>Contém</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Criado em</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>Modificado em</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <source>Acessado em</source>
        <translation>存取時間</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Prévia</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Numerar em sequência</source>
        <translation>依序編號</translation>
    </message>
    <message>
        <source>ex.: Férias 2026</source>
        <translation>例如：假期 2026</translation>
    </message>
    <message>
        <source>Nome base</source>
        <translation>基本名稱</translation>
    </message>
    <message>
        <source>Começar em %1</source>
        <translation>從 %1 開始</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>取代為</translation>
    </message>
    <message>
        <source>Expressão regular</source>
        <translation>正規表示式</translation>
    </message>
    <message>
        <source>Diferenciar maiúsculas</source>
        <translation>大小寫須相符</translation>
    </message>
    <message>
        <source>Aplicar a</source>
        <translation>套用到</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>前置字串</translation>
    </message>
    <message>
        <source>Sufixo</source>
        <translation>後置字串</translation>
    </message>
    <message>
        <source>Maiúsculas</source>
        <translation>大小寫</translation>
    </message>
    <message>
        <source>Dígitos: %1  (ex.: %2)</source>
        <translation>位數：%1  （例如：%2）</translation>
    </message>
    <message>
        <source>Discos</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Recentes</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Nova seção</source>
        <translation>新增區塊</translation>
    </message>
    <message>
        <source>Mais de um item aparece como “%1”. Abra-o pela lista de arquivos.</source>
        <translation>有多個項目顯示為「%1」。請從檔案清單開啟它。</translation>
    </message>
    <message>
        <source>Resultados da pesquisa</source>
        <translation>搜尋結果</translation>
    </message>
    <message>
        <source>Pesquisar em %1</source>
        <translation>在 %1 中搜尋</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Crescente</source>
        <translation>遞增</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>遞減</translation>
    </message>
    <message>
        <source>Itens ocultos</source>
        <translation>隱藏項目</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no Quillbrook</source>
        <translation>在 Quillbrook 中開啟照片和影片</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Limpar seleção</source>
        <translation>清除選取</translation>
    </message>
    <message>
        <source>Abrir o Monitor</source>
        <translation>開啟監視器</translation>
    </message>
    <message>
        <source>Todas as subpastas</source>
        <translation>所有子資料夾</translation>
    </message>
    <message>
        <source>Conteúdo dos arquivos</source>
        <translation>檔案內容</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Ontem</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Esta semana</source>
        <translation>本週</translation>
    </message>
    <message>
        <source>Semana passada</source>
        <translation>上週</translation>
    </message>
    <message>
        <source>Este mês</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Mês passado</source>
        <translation>上個月</translation>
    </message>
    <message>
        <source>Este ano</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Ano passado</source>
        <translation>去年</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Arquivo compactado</source>
        <translation>壓縮檔</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Código-fonte</source>
        <translation>原始碼</translation>
    </message>
    <message>
        <source>Vazio (0 KB)</source>
        <translation>空白 (0 KB)</translation>
    </message>
    <message>
        <source>Minúsculo (0 – 16 KB)</source>
        <translation>極小 (0 – 16 KB)</translation>
    </message>
    <message>
        <source>Pequeno (16 KB – 1 MB)</source>
        <translation>小 (16 KB – 1 MB)</translation>
    </message>
    <message>
        <source>Médio (1 – 128 MB)</source>
        <translation>中 (1 – 128 MB)</translation>
    </message>
    <message>
        <source>Grande (128 MB – 1 GB)</source>
        <translation>大 (128 MB – 1 GB)</translation>
    </message>
    <message>
        <source>Enorme (1 – 4 GB)</source>
        <translation>很大 (1 – 4 GB)</translation>
    </message>
    <message>
        <source>Gigantesco (&gt; 4 GB)</source>
        <translation>巨大 (&gt; 4 GB)</translation>
    </message>
    <message>
        <source>Como pesquisar</source>
        <translation>如何搜尋</translation>
    </message>
    <message>
        <source>Velna — nome contém, sem diferenciar maiúsculas</source>
        <translation>Velna — 名稱包含此字，不分大小寫</translation>
    </message>
    <message>
        <source>&quot;Velna&quot; — exatamente assim</source>
        <translation>&quot;Velna&quot; — 完全相符</translation>
    </message>
    <message>
        <source>.pfx  ou  *.pfx — por extensão</source>
        <translation>.pfx  或  *.pfx — 依副檔名</translation>
    </message>
    <message>
        <source>rel*2026  foto?.jpg — curingas</source>
        <translation>rep*2026  photo?.jpg — 萬用字元</translation>
    </message>
    <message>
        <source>contrato OR proposta — um ou outro</source>
        <translation>contract OR proposal — 任一個</translation>
    </message>
    <message>
        <source>contrato -rascunho — excluir palavra</source>
        <translation>contract -draft — 排除某個字</translation>
    </message>
    <message>
        <source>nome:  conteúdo:  ext:  tipo:  data:  tamanho:</source>
        <translation>name:  content:  ext:  type:  date:  size:</translation>
    </message>
    <message>
        <source>Parar pesquisa</source>
        <translation>停止搜尋</translation>
    </message>
    <message>
        <source>Fechar pesquisa</source>
        <translation>關閉搜尋</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 個項目</translation>
    </message>
    <message>
        <source>%1 itens</source>
        <translation>%1 個項目</translation>
    </message>
    <message>
        <source>%1 (limite atingido)</source>
        <translation>%1（已達上限）</translation>
    </message>
    <message>
        <source>Pesquisando em %1 e subpastas…</source>
        <translation>正在 %1 及其子資料夾中搜尋…</translation>
    </message>
    <message>
        <source>%1 item selecionado</source>
        <translation>已選取 %1 個項目</translation>
    </message>
    <message>
        <source>Pesquisa nesta pasta e em todas as subpastas, pelo nome e pelo conteúdo. Filtros: tipo:pdf  ext:docx  data:hoje  tamanho:&gt;10MB  -excluir</source>
        <translation>依名稱和內容搜尋這個資料夾及其所有子資料夾。篩選條件：type:pdf  ext:docx  date:today  size:&gt;10MB  -exclude</translation>
    </message>
    <message>
        <source>Limpar pesquisa (Esc)</source>
        <translation>清除搜尋 (Esc)</translation>
    </message>
    <message>
        <source>Classificar</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Ver mais</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Opções de pesquisa</source>
        <translation>搜尋選項</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar o painel de detalhes e visualização</source>
        <translation>顯示或隱藏詳細資料與預覽窗格</translation>
    </message>
    <message>
        <source>O servidor foi conectado, mas não tem uma pasta local para abrir.</source>
        <translation>已連線到伺服器，但它沒有可開啟的本機資料夾。</translation>
    </message>
    <message>
        <source>Endereço inválido. Use, por exemplo, %1</source>
        <translation>位址無效。請使用例如 %1</translation>
    </message>
    <message>
        <source>Conectar a servidor</source>
        <translation>連線到伺服器</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Exemplos: %1</source>
        <translation>範例：%1</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Senha do servidor</source>
        <translation>伺服器密碼</translation>
    </message>
    <message>
        <source>Conectar como convidado</source>
        <translation>以訪客身分連線</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Domínio</source>
        <translation>網域</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Esquecer a senha imediatamente</source>
        <translation>立即忘記密碼</translation>
    </message>
    <message>
        <source>Lembrar a senha até encerrar a sessão</source>
        <translation>記住密碼直到登出</translation>
    </message>
    <message>
        <source>Lembrar a senha para sempre</source>
        <translation>永久記住密碼</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações em “%1”.</source>
        <translation>無法將設定儲存到「%1」。</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Subir um nível</source>
        <translation>上移一層</translation>
    </message>
    <message>
        <source>Editar caminho</source>
        <translation>編輯路徑</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — com vários itens selecionados, renomeia todos de uma vez</source>
        <translation>%1 — 選取多個項目時，會一次全部重新命名</translation>
    </message>
    <message>
        <source>há um ponto de montagem em “%1”</source>
        <translation>「%1」有一個掛載點</translation>
    </message>
    <message>
        <source>%1, novo nome: %2</source>
        <translation>%1，新名稱：%2</translation>
    </message>
    <message>
        <source>smb://servidor/pasta</source>
        <translation>smb://server/folder</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>縮圖</translation>
    </message>
    <message>
        <source>smb://192.168.1.20/compartilhado (Windows/NAS) · afp://servidor.local · nfs://servidor/exportacao · https://webdav.example.com/arquivos</source>
        <translation>smb://192.168.1.20/shared (Windows/NAS) · afp://server.local · nfs://server/export · https://webdav.example.com/files</translation>
    </message>
    <message>
        <source>Barra lateral</source>
        <translation>側邊欄</translation>
    </message>
    <message>
        <source>Abas</source>
        <translation>分頁</translation>
    </message>
    <message>
        <source>Item anterior</source>
        <translation>上一個項目</translation>
    </message>
    <message>
        <source>Próximo item</source>
        <translation>下一個項目</translation>
    </message>
    <message>
        <source>Carregando imagem</source>
        <translation>正在載入影像</translation>
    </message>
    <message>
        <source>Solte para adicionar à Mesa de trabalho</source>
        <translation>放開即可加入工作台</translation>
    </message>
    <message>
        <source>Pastas → Acesso rápido · Apps → Apps · Arquivos → Favoritos</source>
        <translation>資料夾 → 快速存取 · App → App · 檔案 → 收藏</translation>
    </message>
    <message>
        <source>Boa noite</source>
        <translation>晚上好</translation>
    </message>
    <message>
        <source>Bom dia</source>
        <translation>早安</translation>
    </message>
    <message>
        <source>Boa tarde</source>
        <translation>午安</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Rolagem</source>
        <translation>捲動</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Ver todas as seções numa rolagem ou uma seção por aba</source>
        <translation>在一頁中捲動檢視所有區塊，或每個區塊一個分頁</translation>
    </message>
    <message>
        <source>Crie uma seção sua e arraste arquivos, pastas e apps para ela</source>
        <translation>建立您自己的區塊，並把檔案、資料夾和 App 拖進去</translation>
    </message>
    <message>
        <source>Clique duplo para renomear · arraste para reordenar · solte itens aqui</source>
        <translation>按兩下重新命名 · 拖曳以重新排序 · 將項目放到這裡</translation>
    </message>
    <message>
        <source>Todas as seções</source>
        <translation>所有區塊</translation>
    </message>
    <message>
        <source>Renomear seção</source>
        <translation>重新命名區塊</translation>
    </message>
    <message>
        <source>Nova seção depois desta</source>
        <translation>在此之後新增區塊</translation>
    </message>
    <message>
        <source>Excluir seção</source>
        <translation>刪除區塊</translation>
    </message>
    <message>
        <source>Seções</source>
        <translation>區塊</translation>
    </message>
    <message>
        <source>Tudo</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Nome da seção</source>
        <translation>區塊名稱</translation>
    </message>
    <message>
        <source>Arraste para mudar a ordem das seções</source>
        <translation>拖曳以變更區塊順序</translation>
    </message>
    <message>
        <source>Clique duplo para renomear</source>
        <translation>按兩下重新命名</translation>
    </message>
    <message>
        <source>Voltar ao nome original (%1)</source>
        <translation>改回原始名稱 (%1)</translation>
    </message>
    <message>
        <source>Nova seção abaixo</source>
        <translation>在下方新增區塊</translation>
    </message>
    <message>
        <source>Excluir seção…</source>
        <translation>刪除區塊…</translation>
    </message>
    <message>
        <source>Excluir a seção “%1”?</source>
        <translation>要刪除區塊「%1」嗎？</translation>
    </message>
    <message>
        <source>Analisar…</source>
        <translation>分析…</translation>
    </message>
    <message>
        <source>Analisar novamente</source>
        <translation>重新分析</translation>
    </message>
    <message>
        <source>Analisado %1</source>
        <translation>分析時間：%1</translation>
    </message>
    <message>
        <source>Analisar este disco</source>
        <translation>分析這個磁碟</translation>
    </message>
    <message>
        <source>Pasta atual (%1)</source>
        <translation>目前的資料夾 (%1)</translation>
    </message>
    <message>
        <source>Disco inteiro: %1</source>
        <translation>整個磁碟：%1</translation>
    </message>
    <message>
        <source>Escolher pasta…</source>
        <translation>選擇資料夾…</translation>
    </message>
    <message>
        <source>Escolher pasta</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Analisar</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Mover %1 itens para a Lixeira</source>
        <translation>將 %1 個項目移至垃圾桶</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>%1 (%2) vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 (%2) 將移至垃圾桶。要等清空垃圾桶後，空間才會真正釋放。可以按 Ctrl+Z 復原。</translation>
    </message>
    <message>
        <source>%1 vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 將移至垃圾桶。要等清空垃圾桶後，空間才會真正釋放。可以按 Ctrl+Z 復原。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>o disco inteiro</source>
        <translation>整個磁碟</translation>
    </message>
    <message>
        <source>agora</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>há %1 minuto</source>
        <translation>%1 分鐘前</translation>
    </message>
    <message>
        <source>há %1 minutos</source>
        <translation>%1 分鐘前</translation>
    </message>
    <message>
        <source>há %1 hora</source>
        <translation>%1 小時前</translation>
    </message>
    <message>
        <source>há %1 horas</source>
        <translation>%1 小時前</translation>
    </message>
    <message>
        <source>ontem</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>há %1 dia</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>há %1 dias</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>há %1 semana</source>
        <translation>%1 週前</translation>
    </message>
    <message>
        <source>há %1 semanas</source>
        <translation>%1 週前</translation>
    </message>
    <message>
        <source>há %1 mês</source>
        <translation>%1 個月前</translation>
    </message>
    <message>
        <source>há %1 meses</source>
        <translation>%1 個月前</translation>
    </message>
    <message>
        <source>há %1 ano</source>
        <translation>%1 年前</translation>
    </message>
    <message>
        <source>há %1 anos</source>
        <translation>%1 年前</translation>
    </message>
    <message>
        <source>Outros itens menores (%1 arquivos)</source>
        <translation>其他較小的項目（%1 個檔案）</translation>
    </message>
    <message>
        <source>%1 arq.</source>
        <translation>%1 個檔案</translation>
    </message>
    <message>
        <source>Por tipo</source>
        <translation>依種類</translation>
    </message>
    <message>
        <source>Gráfico por tipo</source>
        <translation>依種類的圖表</translation>
    </message>
    <message>
        <source>no total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>Descubra o que ocupa espaço</source>
        <translation>找出佔用空間的項目</translation>
    </message>
    <message>
        <source>Escolha um disco acima ou uma pasta em “Analisar…”.</source>
        <translation>請在上方選擇一個磁碟，或在「分析…」中選擇一個資料夾。</translation>
    </message>
    <message>
        <source>Analisar a pasta pessoal</source>
        <translation>分析個人資料夾</translation>
    </message>
    <message>
        <source>Análise em %1 s. Tamanhos = espaço ocupado no disco.</source>
        <translation>分析耗時 %1 秒。大小 = 在磁碟上佔用的空間。</translation>
    </message>
    <message>
        <source>Itens da pasta</source>
        <translation>資料夾項目</translation>
    </message>
    <message>
        <source>%1 — %2 arquivos</source>
        <translation>%1 — %2 個檔案</translation>
    </message>
    <message>
        <source>Mostrar a pasta em nova aba</source>
        <translation>在新分頁中顯示資料夾</translation>
    </message>
    <message>
        <source>Mover para a Lixeira…</source>
        <translation>移至垃圾桶…</translation>
    </message>
    <message>
        <source>Maiores arquivos</source>
        <translation>最大的檔案</translation>
    </message>
    <message>
        <source>Mostrar menos</source>
        <translation>顯示較少</translation>
    </message>
    <message>
        <source>Mostrar mais</source>
        <translation>顯示更多</translation>
    </message>
    <message>
        <source>%1 arquivos — %2</source>
        <translation>%1 個檔案 — %2</translation>
    </message>
    <message>
        <source>Analisando %1…</source>
        <translation>正在分析 %1…</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Atualizando a análise… %1</source>
        <translation>正在更新分析… %1</translation>
    </message>
    <message>
        <source>Mover para a Lixeira (Ctrl+Delete)</source>
        <translation>移至垃圾桶 (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Limpar seleção (Esc)</source>
        <translation>清除選取 (Esc)</translation>
    </message>
    <message>
        <source>%1 pasta(s) do sistema ou de outros usuários não puderam ser lidas por falta de permissão e não entram nos totais.</source>
        <translation>有 %1 個系統或其他使用者的資料夾因權限不足而無法讀取，未計入總計。</translation>
    </message>
    <message>
        <source>Ver quais pastas</source>
        <translation>顯示是哪些資料夾</translation>
    </message>
    <message>
        <source>Clique para analisar o disco inteiro</source>
        <translation>按一下以分析整個磁碟</translation>
    </message>
    <message>
        <source>Detalhes do disco: marca, modelo, saúde, partições e swap</source>
        <translation>磁碟詳細資料：品牌、型號、健康狀態、分割區和置換空間</translation>
    </message>
    <message>
        <source>%1 livres de %2</source>
        <translation>可用 %1，共 %2</translation>
    </message>
    <message>
        <source>Arraste arquivos para cá para tê-los sempre à mão.</source>
        <translation>把檔案拖到這裡，隨時方便取用。</translation>
    </message>
    <message>
        <source>Os arquivos que você abrir aparecerão aqui.</source>
        <translation>您開啟過的檔案會顯示在這裡。</translation>
    </message>
    <message>
        <source>Livre no contêiner: %1</source>
        <translation>容器中的可用空間：%1</translation>
    </message>
    <message>
        <source>Arquivos de swap (%1, %2)</source>
        <translation>置換檔（%1，%2）</translation>
    </message>
    <message>
        <source>Disco físico</source>
        <translation>實體磁碟</translation>
    </message>
    <message>
        <source>Partições — %1</source>
        <translation>分割區 — %1</translation>
    </message>
    <message>
        <source>Swap (memória virtual)</source>
        <translation>置換空間（虛擬記憶體）</translation>
    </message>
    <message>
        <source>Atividade</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Detalhes do disco</source>
        <translation>磁碟詳細資料</translation>
    </message>
    <message>
        <source>Lendo informações do disco…</source>
        <translation>正在讀取磁碟資訊…</translation>
    </message>
    <message>
        <source>&amp;Refazer</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Nova janela</source>
        <translation>新增視窗(&amp;N)</translation>
    </message>
    <message>
        <source>Nova &amp;aba</source>
        <translation>新增分頁(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Fechar aba</source>
        <translation>關閉分頁(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Próxima aba</source>
        <translation>下一個分頁(&amp;X)</translation>
    </message>
    <message>
        <source>Aba an&amp;terior</source>
        <translation>上一個分頁(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Conectar a servidor…</source>
        <translation>連線到伺服器(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Configurações…</source>
        <translation>設定(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Permissões do Quillbrook…</source>
        <translation>Quillbrook 權限(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Site do Quillbrook</source>
        <translation>Quillbrook 網站(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Verificar atualizações…</source>
        <translation>檢查更新(&amp;U)…</translation>
    </message>
    <message>
        <source>S&amp;obre o Quillbrook</source>
        <translation>關於 Quillbrook(&amp;A)</translation>
    </message>
    <message>
        <source>Só a seção sai da Mesa de trabalho. Os arquivos, pastas e apps continuam onde estão.</source>
        <translation>只有這個區塊會從工作台移除。檔案、資料夾和 App 都會留在原處。</translation>
    </message>
    <message>
        <source>Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção.</source>
        <translation>從任何地方或其他區塊，把檔案、資料夾或 App 拖到這裡。</translation>
    </message>
    <message>
        <source>Detalhes do disco — %1</source>
        <translation>磁碟詳細資料 — %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Uso total</source>
        <translation>總使用率</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Ocioso</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>處理程序</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>執行緒</translation>
    </message>
    <message>
        <source>Processos e threads aparecem depois de abrir a aba Processos uma vez.</source>
        <translation>開啟過一次「處理程序」分頁後，才會顯示處理程序和執行緒數量。</translation>
    </message>
    <message>
        <source>%1 núcleos — uso nos últimos 90 segundos</source>
        <translation>%1 個核心 — 最近 90 秒的使用率</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>組成</translation>
    </message>
    <message>
        <source>Conectada</source>
        <translation>已鎖定</translation>
    </message>
    <message>
        <source>Comprimida</source>
        <translation>已壓縮</translation>
    </message>
    <message>
        <source>Arquivos em cache</source>
        <translation>快取的檔案</translation>
    </message>
    <message>
        <source>Swap usado</source>
        <translation>已使用的置換空間</translation>
    </message>
    <message>
        <source>A memória está apertada: o sistema está comprimindo e usando o disco (swap). Feche apps que não está usando — veja quem mais consome na aba Processos, ordenando por Memória.</source>
        <translation>記憶體吃緊：系統正在壓縮記憶體並使用磁碟（置換空間）。請結束沒在使用的 App — 到「處理程序」分頁依記憶體排序，看看哪些用得最多。</translation>
    </message>
    <message>
        <source>%1 em uso de %2</source>
        <translation>已使用 %1，共 %2</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>Leitura e gravação de todos os discos</source>
        <translation>所有磁碟的讀取和寫入</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>Gravação</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>空間</translation>
    </message>
    <message>
        <source>Ver o que ocupa espaço</source>
        <translation>查看佔用空間的項目</translation>
    </message>
    <message>
        <source>Rede</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Todas as conexões (Wi-Fi, cabo, VPN)</source>
        <translation>所有連線（Wi-Fi、有線、VPN）</translation>
    </message>
    <message>
        <source>Recebido</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>Recebendo ↓</source>
        <translation>接收 ↓</translation>
    </message>
    <message>
        <source>Enviando ↑</source>
        <translation>傳送 ↑</translation>
    </message>
    <message>
        <source>Conectada (sistema)</source>
        <translation>已鎖定（系統）</translation>
    </message>
    <message>
        <source>Desempenho</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Ligado há %1</source>
        <translation>已開機 %1</translation>
    </message>
    <message>
        <source>%1 núcleos</source>
        <translation>%1 個核心</translation>
    </message>
    <message>
        <source>L %1 · G %2</source>
        <translation>讀 %1 · 寫 %2</translation>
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
        <translation>我的處理程序</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>“%1” não é um aplicativo confiável e não abre arquivos.</source>
        <translation>「%1」不是受信任的應用程式，不會開啟檔案。</translation>
    </message>
    <message>
        <source>em %1 minuto</source>
        <translation>%1 分鐘後</translation>
    </message>
    <message>
        <source>em %1 minutos</source>
        <translation>%1 分鐘後</translation>
    </message>
    <message>
        <source>em %1 hora</source>
        <translation>%1 小時後</translation>
    </message>
    <message>
        <source>em %1 horas</source>
        <translation>%1 小時後</translation>
    </message>
    <message>
        <source>em %1 dia</source>
        <translation>%1 天後</translation>
    </message>
    <message>
        <source>em %1 dias</source>
        <translation>%1 天後</translation>
    </message>
    <message>
        <source>em %1 semana</source>
        <translation>%1 週後</translation>
    </message>
    <message>
        <source>em %1 semanas</source>
        <translation>%1 週後</translation>
    </message>
    <message>
        <source>em %1 mês</source>
        <translation>%1 個月後</translation>
    </message>
    <message>
        <source>em %1 meses</source>
        <translation>%1 個月後</translation>
    </message>
    <message>
        <source>em %1 ano</source>
        <translation>%1 年後</translation>
    </message>
    <message>
        <source>em %1 anos</source>
        <translation>%1 年後</translation>
    </message>
    <message>
        <source>amanhã</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>próxima semana</source>
        <translation>下週</translation>
    </message>
    <message>
        <source>semana passada</source>
        <translation>上週</translation>
    </message>
    <message>
        <source>próximo mês</source>
        <translation>下個月</translation>
    </message>
    <message>
        <source>mês passado</source>
        <translation>上個月</translation>
    </message>
    <message>
        <source>próximo ano</source>
        <translation>明年</translation>
    </message>
    <message>
        <source>ano passado</source>
        <translation>去年</translation>
    </message>
    <message>
        <source>Remover dos Recentes</source>
        <translation>從最近使用中移除</translation>
    </message>
    <message>
        <source>Abrir local</source>
        <translation>開啟所在位置</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Forçar</source>
        <translation>強制結束</translation>
    </message>
    <message>
        <source>Lendo processos…</source>
        <translation>正在讀取處理程序…</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU：</translation>
    </message>
    <message>
        <source>Memória:</source>
        <translation>記憶體：</translation>
    </message>
    <message>
        <source>Caminhos de processos de outros usuários só aparecem com privilégios de administrador.</source>
        <translation>其他使用者處理程序的路徑，只有在具備管理員權限時才會顯示。</translation>
    </message>
    <message>
        <source>Processos: %1</source>
        <translation>處理程序：%1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>執行緒：%1</translation>
    </message>
    <message>
        <source>Forçar encerramento</source>
        <translation>強制結束</translation>
    </message>
    <message>
        <source>Abrir local em nova aba</source>
        <translation>在新分頁中開啟所在位置</translation>
    </message>
    <message>
        <source>Forçar o encerramento?</source>
        <translation>要強制結束嗎？</translation>
    </message>
    <message>
        <source>Encerrar processo?</source>
        <translation>要結束處理程序嗎？</translation>
    </message>
    <message>
        <source>“%1” será fechado imediatamente. Trabalho não salvo será perdido.</source>
        <translation>「%1」將立即關閉。尚未儲存的工作將會遺失。</translation>
    </message>
    <message>
        <source>“%1” será solicitado a fechar (o app pode pedir para salvar).</source>
        <translation>將要求「%1」關閉（App 可能會詢問是否儲存）。</translation>
    </message>
    <message>
        <source>A cópia anterior não pôde ir para a Lixeira.</source>
        <translation>先前的複本無法移至垃圾桶。</translation>
    </message>
    <message>
        <source>O arquivo baixado não confere com a atualização anunciada.</source>
        <translation>下載的檔案與公告的更新不符。</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações não pôde ser lida.</source>
        <translation>無法讀取更新伺服器的回應。</translation>
    </message>
    <message>
        <source>O endereço de atualizações não usa uma conexão segura (https).</source>
        <translation>更新位址沒有使用安全連線 (https)。</translation>
    </message>
    <message>
        <source>O servidor de atualizações respondeu com o código %1.</source>
        <translation>更新伺服器回應了代碼 %1。</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações é grande demais.</source>
        <translation>更新伺服器的回應過大。</translation>
    </message>
    <message>
        <source>“%1” não é um programa que possa ser aberto.</source>
        <translation>「%1」不是可以開啟的程式。</translation>
    </message>
    <message>
        <source>O processo a esperar é inválido.</source>
        <translation>要等待的處理程序無效。</translation>
    </message>
    <message>
        <source>O programa que reabre o Quillbrook não pôde ser iniciado: %1</source>
        <translation>無法啟動用來重新開啟 Quillbrook 的程式：%1</translation>
    </message>
    <message>
        <source>Remover da seção</source>
        <translation>從區塊中移除</translation>
    </message>
    <message>
        <source>Remover da Mesa de trabalho</source>
        <translation>從工作台移除</translation>
    </message>
    <message>
        <source>Remover da seção (o arquivo continua no lugar)</source>
        <translation>從區塊中移除（檔案仍留在原處）</translation>
    </message>
    <message>
        <source>Remover desta lista</source>
        <translation>從這個清單中移除</translation>
    </message>
    <message>
        <source>Fixar pasta…</source>
        <translation>釘選資料夾…</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Adicionar app…</source>
        <translation>加入 App…</translation>
    </message>
    <message>
        <source>Privacidade dos Recentes</source>
        <translation>最近使用的隱私權</translation>
    </message>
    <message>
        <source>Nenhuma pasta fixada. Arraste pastas para cá ou use “Fixar pasta…”.</source>
        <translation>沒有釘選的資料夾。請把資料夾拖到這裡，或使用「釘選資料夾…」。</translation>
    </message>
    <message>
        <source>Arraste aplicativos da pasta Aplicativos para cá ou use “Adicionar app…”. Soltar um arquivo em cima de um app abre o arquivo com ele.</source>
        <translation>把應用程式拖到這裡，或使用「加入 App…」。將檔案放到 App 上，就會用它開啟該檔案。</translation>
    </message>
    <message>
        <source>Os arquivos recentes aparecem depois de configurar as permissões.</source>
        <translation>設定好權限後，最近使用的檔案就會顯示在這裡。</translation>
    </message>
    <message>
        <source>Configurar…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Fixar</source>
        <translation>釘選</translation>
    </message>
    <message>
        <source>Aplicativos (*.desktop)</source>
        <translation>應用程式 (*.desktop)</translation>
    </message>
    <message>
        <source>Limpar Recentes…</source>
        <translation>清除最近使用…</translation>
    </message>
    <message>
        <source>Ocultar Recentes (e parar de registrar)</source>
        <translation>隱藏最近使用（並停止記錄）</translation>
    </message>
    <message>
        <source>Para mostrar de novo: Configurações → Geral → Privacidade</source>
        <translation>若要再次顯示：設定 → 一般 → 隱私權</translation>
    </message>
    <message>
        <source>Limpar os Recentes?</source>
        <translation>要清除最近使用嗎？</translation>
    </message>
    <message>
        <source>A lista de arquivos usados recentemente é apagada. Nenhum arquivo é excluído.</source>
        <translation>最近使用的檔案清單將被清除。不會刪除任何檔案。</translation>
    </message>
    <message>
        <source>Limpar Recentes</source>
        <translation>清除最近使用</translation>
    </message>
    <message>
        <source>&amp;Instalar atualizações automaticamente</source>
        <translation>自動安裝更新(&amp;I)</translation>
    </message>
    <message>
        <source>Mover o Quillbrook para a pasta Aplicativos?</source>
        <translation>要將 Quillbrook 移到「應用程式」資料夾嗎？</translation>
    </message>
    <message>
        <source>Assim ele aparece no menu de aplicativos e se atualiza sozinho. Fora da pasta Aplicativos, ele fica onde foi baixado.</source>
        <translation>這樣它就會出現在應用程式選單中，並能自動更新。不在「應用程式」資料夾中時，它會留在下載的位置。</translation>
    </message>
    <message>
        <source>Mover para Aplicativos</source>
        <translation>移到「應用程式」</translation>
    </message>
    <message>
        <source>Agora não</source>
        <translation>現在不要</translation>
    </message>
    <message>
        <source>Não perguntar de novo</source>
        <translation>不要再詢問</translation>
    </message>
    <message>
        <source>Não foi possível mover o Quillbrook.</source>
        <translation>無法移動 Quillbrook。</translation>
    </message>
    <message>
        <source>Copie o Quillbrook para a pasta Applications da sua pasta pessoal e abra-o de lá.</source>
        <translation>請將 Quillbrook 複製到個人資料夾中的 Applications 資料夾，然後從那裡開啟。</translation>
    </message>
    <message>
        <source>Você está usando a versão mais recente.</source>
        <translation>您使用的已是最新版本。</translation>
    </message>
    <message>
        <source>O Quillbrook %1 é a versão mais recente disponível.</source>
        <translation>Quillbrook %1 是目前最新的版本。</translation>
    </message>
    <message>
        <source>Não foi possível procurar atualizações.</source>
        <translation>無法檢查更新。</translation>
    </message>
    <message>
        <source>Não foi possível instalar a atualização.</source>
        <translation>無法安裝更新。</translation>
    </message>
    <message>
        <source>Atualização do Quillbrook</source>
        <translation>Quillbrook 更新</translation>
    </message>
    <message>
        <source>Uma nova versão do Quillbrook está disponível!</source>
        <translation>Quillbrook 有新版本可用！</translation>
    </message>
    <message>
        <source>O Quillbrook %1 está disponível — você tem a versão %2.</source>
        <translation>Quillbrook %1 已推出 — 您目前的版本是 %2。</translation>
    </message>
    <message>
        <source>Notas da versão</source>
        <translation>版本說明</translation>
    </message>
    <message>
        <source>Instalar atualização</source>
        <translation>安裝更新</translation>
    </message>
    <message>
        <source>Abrir página de download</source>
        <translation>開啟下載頁面</translation>
    </message>
    <message>
        <source>O Quillbrook %1 foi instalado.</source>
        <translation>Quillbrook %1 已安裝。</translation>
    </message>
    <message>
        <source>Reinicie o Quillbrook para usar a nova versão.</source>
        <translation>請重新啟動 Quillbrook 以使用新版本。</translation>
    </message>
    <message>
        <source>Reiniciar agora</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>Mais tarde</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Um gerenciador de arquivos com abas, feito para Linux.</source>
        <translation>一款具備分頁的檔案管理員，專為 Linux 打造。</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Versão %1 (%2)</source>
        <translation>版本 %1 (%2)</translation>
    </message>
    <message>
        <source>Desenvolvido por</source>
        <translation>開發者</translation>
    </message>
    <message>
        <source>Verificar atualizações…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>Automático — %1</source>
        <translation>自動 — %1</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>O idioma muda depois de reabrir o Quillbrook.</source>
        <translation>重新開啟 Quillbrook 後才會變更語言。</translation>
    </message>
    <message>
        <source>Reabrir agora</source>
        <translation>立即重新開啟</translation>
    </message>
    <message>
        <source>Abrir novas janelas em</source>
        <translation>新視窗開啟時顯示</translation>
    </message>
    <message>
        <source>Exibição padrão</source>
        <translation>預設檢視</translation>
    </message>
    <message>
        <source>Mostrar itens ocultos</source>
        <translation>顯示隱藏項目</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no visualizador do Quillbrook</source>
        <translation>在 Quillbrook 檢視器中開啟照片和影片</translation>
    </message>
    <message>
        <source>Pedir confirmação antes de mover para a Lixeira</source>
        <translation>移至垃圾桶前先詢問</translation>
    </message>
    <message>
        <source>As mudanças valem para as próximas abas e janelas.</source>
        <translation>變更會套用到新的分頁和視窗。</translation>
    </message>
    <message>
        <source>Privacidade</source>
        <translation>隱私權</translation>
    </message>
    <message>
        <source>Mostrar arquivos recentes na Mesa de trabalho</source>
        <translation>在工作台上顯示最近使用的檔案</translation>
    </message>
    <message>
        <source>Desligado, o Quillbrook não mostra nem registra os arquivos que você abre.</source>
        <translation>關閉後，Quillbrook 不會顯示也不會記錄您開啟的檔案。</translation>
    </message>
    <message>
        <source>Limpar histórico de Recentes</source>
        <translation>清除最近使用記錄</translation>
    </message>
    <message>
        <source>Limpo</source>
        <translation>已清除</translation>
    </message>
    <message>
        <source>Acesso Total ao Disco</source>
        <translation>完整磁碟取用權</translation>
    </message>
    <message>
        <source>Necessário para ver a Lixeira, pastas protegidas do sistema e para o Uso do disco contar tudo. Depois de ativar, feche e abra o Quillbrook.</source>
        <translation>檢視垃圾桶和受保護的系統資料夾，以及讓「磁碟用量」計算所有內容時需要。開啟後，請關閉並重新開啟 Quillbrook。</translation>
    </message>
    <message>
        <source>Abrir o assistente de permissões…</source>
        <translation>開啟權限助理…</translation>
    </message>
    <message>
        <source>Mostrar a pasta da Lixeira</source>
        <translation>顯示垃圾桶資料夾</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>再檢查一次</translation>
    </message>
    <message>
        <source>Bem-vindo ao Quillbrook</source>
        <translation>歡迎使用 Quillbrook</translation>
    </message>
    <message>
        <source>Para funcionar como um gerenciador de arquivos completo, o Quillbrook precisa de algumas permissões do sistema. Você pode mudar tudo depois em Configurações → Permissões.</source>
        <translation>為了成為功能完整的檔案管理員，Quillbrook 需要系統授予一些權限。您之後可以在「設定 → 權限」中變更所有項目。</translation>
    </message>
    <message>
        <source>Libera a Lixeira, as pastas protegidas e o Uso do disco completo — sem avisos pasta por pasta.</source>
        <translation>開放垃圾桶、受保護的資料夾和完整的磁碟用量 — 不必逐一確認每個資料夾。</translation>
    </message>
    <message>
        <source>Controlar o gerenciador de arquivos</source>
        <translation>控制檔案管理員</translation>
    </message>
    <message>
        <source>Usado para “Esvaziar Lixeira” em todos os discos.</source>
        <translation>用於在所有磁碟上「清空垃圾桶」。</translation>
    </message>
    <message>
        <source>Controlar o Terminal</source>
        <translation>控制終端機</translation>
    </message>
    <message>
        <source>Usado em “Abrir no Terminal” para deixar o nome do arquivo já digitado.</source>
        <translation>用於「在終端機中開啟」時預先輸入檔名。</translation>
    </message>
    <message>
        <source>Na pasta que se abriu, a pasta **Trash** precisa ser sua e permitir leitura e escrita. Corrija as permissões dela e reabra o Quillbrook.</source>
        <translation>在開啟的資料夾中，**Trash** 資料夾必須屬於您，並允許讀取和寫入。請修正它的權限，然後重新開啟 Quillbrook。</translation>
    </message>
    <message>
        <source>Já corrigi — reabrir o Quillbrook</source>
        <translation>已修正 — 重新開啟 Quillbrook</translation>
    </message>
    <message>
        <source>Pular por enquanto</source>
        <translation>暫時略過</translation>
    </message>
    <message>
        <source>Não mostrar de novo</source>
        <translation>不要再顯示</translation>
    </message>
    <message>
        <source>Sem isso, este assistente aparece ao abrir o Quillbrook enquanto faltar o Acesso Total ao Disco</source>
        <translation>若不勾選，只要缺少完整磁碟取用權，每次開啟 Quillbrook 時都會顯示這個助理</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Permitir tudo</source>
        <translation>全部允許</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Atualizações</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>O Quillbrook não pôde ser reaberto e continua aberto.</source>
        <translation>無法重新開啟 Quillbrook，它會保持開啟。</translation>
    </message>
    <message>
        <source>A pasta da Lixeira não pôde ser mostrada.</source>
        <translation>無法顯示垃圾桶資料夾。</translation>
    </message>
    <message>
        <source>Instalar atualizações automaticamente</source>
        <translation>自動安裝更新</translation>
    </message>
    <message>
        <source>Verificar atualizações agora</source>
        <translation>立即檢查更新</translation>
    </message>
    <message>
        <source>O Quillbrook procura versões novas ao abrir e a cada hora. Quando há, aparece um aviso com as novidades.</source>
        <translation>Quillbrook 會在開啟時及每小時檢查一次新版本。有新版本時，會顯示通知說明新功能。</translation>
    </message>
    <message>
        <source>Esta versão do Quillbrook não procura atualizações.</source>
        <translation>這個版本的 Quillbrook 不會檢查更新。</translation>
    </message>
    <message>
        <source>O anúncio da atualização não indica onde obtê-la.</source>
        <translation>更新公告未說明要從哪裡取得更新。</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Buscar processo ou PID</source>
        <translation>搜尋處理程序或 PID</translation>
    </message>
    <message>
        <source>Quillbrook</source>
        <translation>Quillbrook</translation>
    </message>
    <message>
        <source>A nova versão abre da próxima vez que você abrir o Quillbrook.</source>
        <translation>新版本會在您下次開啟 Quillbrook 時啟用。</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation>%1(&amp;U)</translation>
    </message>
    <message>
        <source>Não foi possível carregar o suporte de rede.</source>
        <translation>無法載入網路支援。</translation>
    </message>
</context>
</TS>
