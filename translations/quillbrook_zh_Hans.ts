<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="pt_BR">
<context>
    <name>Quillbrook</name>
    <message>
        <source>Pasta de arquivos</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Relevância</source>
        <translation>相关性</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Data de modificação</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>类型</translation>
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
        <translation>主文件夹</translation>
    </message>
    <message>
        <source>Última pasta aberta</source>
        <translation>上次打开的文件夹</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Ícones extra grandes</source>
        <translation>超大图标</translation>
    </message>
    <message>
        <source>Ícones grandes</source>
        <translation>大图标</translation>
    </message>
    <message>
        <source>Ícones médios</source>
        <translation>中等图标</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Você não tem permissão para ver o conteúdo da pasta “%1”.</source>
        <translation>您没有权限查看文件夹“%1”的内容。</translation>
    </message>
    <message>
        <source>A pasta “%1” não existe mais.</source>
        <translation>文件夹“%1”已不存在。</translation>
    </message>
    <message>
        <source>Não foi possível abrir a pasta “%1”: %2</source>
        <translation>无法打开文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo ZIP.</source>
        <translation>无法创建 ZIP 压缩包。</translation>
    </message>
    <message>
        <source>Não foi possível extrair “%1”.</source>
        <translation>无法解压“%1”。</translation>
    </message>
    <message>
        <source>O Quillbrook não encontrou “%1”. Verifique o caminho e tente novamente.</source>
        <translation>Quillbrook 找不到“%1”。请检查路径后重试。</translation>
    </message>
    <message>
        <source>Lixeira</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>Uso do disco</source>
        <translation>磁盘用量</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监视器</translation>
    </message>
    <message>
        <source>Resultados da pesquisa em %1</source>
        <translation>在 %1 中的搜索结果</translation>
    </message>
    <message>
        <source>já existe um item chamado “%1”</source>
        <translation>已存在名为“%1”的项目</translation>
    </message>
    <message>
        <source>Não foi possível criar “%1”: %2</source>
        <translation>无法创建“%1”：%2</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Não foi possível renomear “%1”: %2</source>
        <translation>无法重命名“%1”：%2</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Mover para cá</source>
        <translation>移动到此处</translation>
    </message>
    <message>
        <source>Para onde tirar “%1” da Lixeira?</source>
        <translation>要将“%1”从回收站还原到哪里？</translation>
    </message>
    <message>
        <source>Para onde tirar %1 itens da Lixeira?</source>
        <translation>要将 %1 个项目从回收站还原到哪里？</translation>
    </message>
    <message>
        <source>Escolha o app para abrir “%1”</source>
        <translation>选择用于打开“%1”的应用</translation>
    </message>
    <message>
        <source>Permitido</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Negado</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Ainda não pedido</source>
        <translation>尚未请求</translation>
    </message>
    <message>
        <source>Verificando…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Área de Trabalho</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Músicas</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Vídeos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Compactar</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Extrair</source>
        <translation>解压</translation>
    </message>
    <message>
        <source>Só o nome</source>
        <translation>仅名称</translation>
    </message>
    <message>
        <source>Só a extensão</source>
        <translation>仅扩展名</translation>
    </message>
    <message>
        <source>Nome e extensão</source>
        <translation>名称和扩展名</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>保持不变</translation>
    </message>
    <message>
        <source>minúsculas</source>
        <translation>小写</translation>
    </message>
    <message>
        <source>MAIÚSCULAS</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>Primeira Letra Maiúscula</source>
        <translation>首字母大写</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… 以及其他 %1 个</translation>
    </message>
    <message>
        <source>O destino “%1” já tem um item chamado:</source>
        <translation>目标位置“%1”中已有同名项目：</translation>
    </message>
    <message>
        <source>O destino “%1” já tem %2 itens com estes nomes:</source>
        <translation>目标位置“%1”中已有 %2 个同名项目：</translation>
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
        <translation>剩余 %1</translation>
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
        <translation>%1 小时 %2 分</translation>
    </message>
    <message>
        <source> - Cópia</source>
        <translation> - 副本</translation>
    </message>
    <message>
        <source> - Cópia (%1)</source>
        <translation> - 副本 (%1)</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>撤销%1</translation>
    </message>
    <message>
        <source>Não foi possível apagar “%1”: %2</source>
        <translation>无法删除“%1”：%2</translation>
    </message>
    <message>
        <source>Não foi possível esvaziar a Lixeira: %1</source>
        <translation>无法清空回收站：%1</translation>
    </message>
    <message>
        <source>Operação cancelada.</source>
        <translation>操作已取消。</translation>
    </message>
    <message>
        <source>“%1” é um socket ou um dispositivo, que não pode ser copiado</source>
        <translation>“%1”是套接字或设备，无法复制</translation>
    </message>
    <message>
        <source>a pasta “%1” aparece dentro de si mesma</source>
        <translation>文件夹“%1”出现在其自身内部</translation>
    </message>
    <message>
        <source>Não foi possível copiar “%1”: %2</source>
        <translation>无法复制“%1”：%2</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1”: %2</source>
        <translation>无法移动“%1”：%2</translation>
    </message>
    <message>
        <source>“%1” foi copiado, mas o original não pôde ser apagado: %2</source>
        <translation>“%1”已复制，但无法删除原文件：%2</translation>
    </message>
    <message>
        <source>Não é possível mover “%1” para dentro de si mesmo.</source>
        <translation>无法将“%1”移动到其自身内部。</translation>
    </message>
    <message>
        <source>Não é possível copiar “%1” para dentro de si mesmo.</source>
        <translation>无法将“%1”复制到其自身内部。</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1” por ele mesmo.</source>
        <translation>无法用“%1”替换其自身。</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1”, porque ele contém o item que o substituiria.</source>
        <translation>无法替换“%1”，因为它包含将要替换它的项目。</translation>
    </message>
    <message>
        <source>O item substituído “%1” ficou na Lixeira: %2</source>
        <translation>被替换的项目“%1”已留在回收站中：%2</translation>
    </message>
    <message>
        <source>Não foi possível tirar “%1” da Lixeira: %2</source>
        <translation>无法将“%1”移出回收站：%2</translation>
    </message>
    <message>
        <source>Não foi possível pôr “%1” de volta: já existe um item com esse nome em “%2”.</source>
        <translation>无法还原“%1”：“%2”中已存在同名项目。</translation>
    </message>
    <message>
        <source>Movendo “%1” para %2</source>
        <translation>正在将“%1”移动到 %2</translation>
    </message>
    <message>
        <source>Copiando “%1” para %2</source>
        <translation>正在将“%1”复制到 %2</translation>
    </message>
    <message>
        <source>Movendo “%1” para a Lixeira</source>
        <translation>正在将“%1”移到回收站</translation>
    </message>
    <message>
        <source>Movendo %1 itens para a Lixeira</source>
        <translation>正在将 %1 个项目移到回收站</translation>
    </message>
    <message>
        <source>%1 de %2 itens</source>
        <translation>%1 / %2 个项目</translation>
    </message>
    <message>
        <source>Movendo %1 itens para %2</source>
        <translation>正在将 %1 个项目移动到 %2</translation>
    </message>
    <message>
        <source>Copiando %1 itens para %2</source>
        <translation>正在将 %1 个项目复制到 %2</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Não foi possível desfazer %1 completamente.</source>
        <translation>无法完全撤销%1。</translation>
    </message>
    <message>
        <source>Nenhum navegador está instalado para abrir “%1”.</source>
        <translation>没有安装可以打开“%1”的网页浏览器。</translation>
    </message>
    <message>
        <source>Nenhum aplicativo sabe abrir “%1”.</source>
        <translation>没有可以打开“%1”的应用程序。</translation>
    </message>
    <message>
        <source>Não foi possível abrir “%1”: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>O aplicativo “%1” não foi encontrado.</source>
        <translation>找不到应用程序“%1”。</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode ficar vazio.</source>
        <translation>文件名不能为空。</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere /</source>
        <translation>文件名不能包含字符 /</translation>
    </message>
    <message>
        <source>“%1” não pode ser usado como nome de arquivo.</source>
        <translation>“%1”不能用作文件名。</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere nulo.</source>
        <translation>文件名不能包含空字符。</translation>
    </message>
    <message>
        <source>O nome do arquivo é longo demais.</source>
        <translation>文件名过长。</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Não foi possível abrir o terminal.</source>
        <translation>无法打开终端。</translation>
    </message>
    <message>
        <source>Nenhum emulador de terminal foi encontrado.</source>
        <translation>找不到终端模拟器。</translation>
    </message>
    <message>
        <source>Não foi possível preparar o terminal: %1</source>
        <translation>无法准备终端：%1</translation>
    </message>
    <message>
        <source>a pasta %1 não pertence ao usuário</source>
        <translation>文件夹 %1 不属于当前用户</translation>
    </message>
    <message>
        <source>não há pasta de execução do usuário</source>
        <translation>没有用户运行时文件夹</translation>
    </message>
    <message>
        <source>“%1” já está na Lixeira.</source>
        <translation>“%1”已在回收站中。</translation>
    </message>
    <message>
        <source>“%1” faz parte da Lixeira e não pode ir para ela.</source>
        <translation>“%1”是回收站的一部分，不能移到回收站。</translation>
    </message>
    <message>
        <source>O volume de “%1” não tem uma Lixeira que o Quillbrook possa usar.</source>
        <translation>“%1”所在的卷没有 Quillbrook 可用的回收站。</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1” para a Lixeira: %2</source>
        <translation>无法将“%1”移到回收站：%2</translation>
    </message>
    <message>
        <source>; ficou como “%1”</source>
        <translation>；现名为“%1”</translation>
    </message>
    <message>
        <source>Fotos e imagens</source>
        <translation>照片和图像</translation>
    </message>
    <message>
        <source>Músicas e áudio</source>
        <translation>音乐和音频</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Compactados e instaladores</source>
        <translation>压缩包和安装程序</translation>
    </message>
    <message>
        <source>Desenvolvimento</source>
        <translation>开发</translation>
    </message>
    <message>
        <source>Caches e temporários</source>
        <translation>缓存和临时文件</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Não foi possível analisar “%1”: %2</source>
        <translation>无法分析“%1”：%2</translation>
    </message>
    <message>
        <source>“%1” é um volume e não pode ir para a Lixeira.</source>
        <translation>“%1”是一个卷，不能移到回收站。</translation>
    </message>
    <message>
        <source>A pasta pessoal não pode ir para a Lixeira.</source>
        <translation>主文件夹不能移到回收站。</translation>
    </message>
    <message>
        <source>“%1” é a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>“%1”是正在分析的文件夹，不能移到回收站。</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Não há programa para compartilhar os arquivos.</source>
        <translation>没有可用于共享文件的程序。</translation>
    </message>
    <message>
        <source>Não foi possível compartilhar: %1</source>
        <translation>无法共享：%1</translation>
    </message>
    <message>
        <source>Permita que o Quillbrook veja a Lixeira</source>
        <translation>允许 Quillbrook 查看回收站</translation>
    </message>
    <message>
        <source>Clique em Permitir para que o Quillbrook leia a Lixeira. Se a pasta da Lixeira estiver com permissões erradas, abra a pasta que a contém e corrija-as.</source>
        <translation>点击“允许”，让 Quillbrook 可以读取回收站。如果回收站文件夹的权限有误，请打开包含它的文件夹并更正权限。</translation>
    </message>
    <message>
        <source>Permitir</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Abrir a pasta da Lixeira…</source>
        <translation>打开回收站文件夹…</translation>
    </message>
    <message>
        <source>Para ver a Lixeira, o Quillbrook precisa de permissão</source>
        <translation>Quillbrook 需要权限才能查看回收站</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta pasta</source>
        <translation>无法打开此文件夹</translation>
    </message>
    <message>
        <source>As permissões desta pasta não deixam sua conta ver o que ela contém. Quem é dono dela (ou o administrador do sistema) pode liberar o acesso.</source>
        <translation>此文件夹的权限不允许您的账户查看其中的内容。其所有者（或系统管理员）可以为您开放访问。</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira…</source>
        <translation>清空回收站…</translation>
    </message>
    <message>
        <source>Pesquisando…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>A Lixeira está vazia.</source>
        <translation>回收站是空的。</translation>
    </message>
    <message>
        <source>Esta pasta está vazia.</source>
        <translation>此文件夹是空的。</translation>
    </message>
    <message>
        <source>Nenhum item corresponde à pesquisa.</source>
        <translation>没有与搜索匹配的项目。</translation>
    </message>
    <message>
        <source>Verifique a ortografia ou tente outros filtros.</source>
        <translation>请检查拼写或尝试其他筛选条件。</translation>
    </message>
    <message>
        <source>Tente ativar “Todas as subpastas” em Opções de pesquisa.</source>
        <translation>请尝试在“搜索选项”中开启“所有子文件夹”。</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Nova pasta</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Documento de texto</source>
        <translation>文本文档</translation>
    </message>
    <message>
        <source>Novo Documento de Texto</source>
        <translation>新建文本文档</translation>
    </message>
    <message>
        <source>Copiar caminho</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Abrir no Terminal</source>
        <translation>在终端中打开</translation>
    </message>
    <message>
        <source>Analisar uso do disco desta pasta</source>
        <translation>分析此文件夹的磁盘用量</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Mostrar na pasta</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Tirar da Lixeira…</source>
        <translation>还原…</translation>
    </message>
    <message>
        <source>Abrir em nova aba</source>
        <translation>在新标签页中打开</translation>
    </message>
    <message>
        <source>Analisar uso do disco</source>
        <translation>分析磁盘用量</translation>
    </message>
    <message>
        <source>Abrir local do arquivo</source>
        <translation>打开文件所在位置</translation>
    </message>
    <message>
        <source>Abrir no visualizador</source>
        <translation>在查看器中打开</translation>
    </message>
    <message>
        <source>Abrir com</source>
        <translation>打开方式</translation>
    </message>
    <message>
        <source>Visualização Rápida</source>
        <translation>快速预览</translation>
    </message>
    <message>
        <source>Desafixar do Acesso rápido</source>
        <translation>从快速访问中取消固定</translation>
    </message>
    <message>
        <source>Fixar no Acesso rápido</source>
        <translation>固定到快速访问</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Renomear %1 itens…</source>
        <translation>重命名 %1 个项目…</translation>
    </message>
    <message>
        <source>Remover dos Favoritos</source>
        <translation>从收藏中移除</translation>
    </message>
    <message>
        <source>Adicionar aos Favoritos</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Compartilhar</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Compactar para arquivo ZIP</source>
        <translation>压缩为 ZIP 压缩包</translation>
    </message>
    <message>
        <source>Extrair tudo</source>
        <translation>全部解压</translation>
    </message>
    <message>
        <source>%1 (padrão)</source>
        <translation>%1（默认）</translation>
    </message>
    <message>
        <source>Outro…</source>
        <translation>其他…</translation>
    </message>
    <message>
        <source>Escolha o aplicativo para abrir “%1”:</source>
        <translation>选择用于打开“%1”的应用程序：</translation>
    </message>
    <message>
        <source>o app</source>
        <translation>该应用</translation>
    </message>
    <message>
        <source>Não foi possível encerrar “%1”.</source>
        <translation>无法退出“%1”。</translation>
    </message>
    <message>
        <source>Este processo pertence a outro usuário ou ao sistema, e o Quillbrook não tem permissão para encerrá-lo.</source>
        <translation>此进程属于其他用户或系统，Quillbrook 无权结束它。</translation>
    </message>
    <message>
        <source>Não foi possível encerrar o processo %1: %2.</source>
        <translation>无法结束进程 %1：%2。</translation>
    </message>
    <message>
        <source>“%1” contém a pasta pessoal ou a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>“%1”包含主文件夹或正在分析的文件夹，不能移到回收站。</translation>
    </message>
    <message>
        <source>Não há espaço livre suficiente para extrair “%1”.</source>
        <translation>没有足够的可用空间来解压“%1”。</translation>
    </message>
    <message>
        <source>“%1” não é um arquivo comum. O Quillbrook começou com as configurações padrão.</source>
        <translation>“%1”不是普通文件。Quillbrook 已使用默认设置启动。</translation>
    </message>
    <message>
        <source>Não foi possível ler as configurações. O arquivo antigo foi guardado como “%1”.</source>
        <translation>无法读取设置。旧文件已保存为“%1”。</translation>
    </message>
    <message>
        <source>Crítica</source>
        <translation>严重</translation>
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
        <translation>当前大小</translation>
    </message>
    <message>
        <source>Em uso</source>
        <translation>已使用</translation>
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
        <translation>内存压力</translation>
    </message>
    <message>
        <source>Lido desde que ligou</source>
        <translation>开机以来读取</translation>
    </message>
    <message>
        <source>Gravado desde que ligou</source>
        <translation>开机以来写入</translation>
    </message>
    <message>
        <source>Ligado há</source>
        <translation>已运行</translation>
    </message>
    <message>
        <source>Disco %1</source>
        <translation>磁盘 %1</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Ativado</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Link PCIe</source>
        <translation>PCIe 链路</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>品牌</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>SSD (estado sólido)</source>
        <translation>SSD（固态硬盘）</translation>
    </message>
    <message>
        <source>HD (disco rígido)</source>
        <translation>HDD（机械硬盘）</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Externo</source>
        <translation>外置</translation>
    </message>
    <message>
        <source>Interno</source>
        <translation>内置</translation>
    </message>
    <message>
        <source>Saúde (SMART)</source>
        <translation>健康状况 (SMART)</translation>
    </message>
    <message>
        <source>Tamanho físico</source>
        <translation>物理大小</translation>
    </message>
    <message>
        <source>Tamanho do bloco</source>
        <translation>块大小</translation>
    </message>
    <message>
        <source>Removível</source>
        <translation>可移动</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>标识符</translation>
    </message>
    <message>
        <source>Cartão de memória (SD/MMC)</source>
        <translation>存储卡 (SD/MMC)</translation>
    </message>
    <message>
        <source>Virtio (máquina virtual)</source>
        <translation>Virtio（虚拟机）</translation>
    </message>
    <message>
        <source>Imagem de disco</source>
        <translation>磁盘映像</translation>
    </message>
    <message>
        <source>OK — verificado</source>
        <translation>正常 — 已验证</translation>
    </message>
    <message>
        <source>⚠️ Falhando — faça backup agora</source>
        <translation>⚠️ 即将故障 — 请立即备份</translation>
    </message>
    <message>
        <source>Não informado por este disco</source>
        <translation>此磁盘未报告</translation>
    </message>
    <message>
        <source>EFI (inicialização)</source>
        <translation>EFI（启动）</translation>
    </message>
    <message>
        <source>Windows (NTFS/exFAT/FAT)</source>
        <translation>Windows (NTFS/exFAT/FAT)</translation>
    </message>
    <message>
        <source>Sistema (Linux)</source>
        <translation>系统 (Linux)</translation>
    </message>
    <message>
        <source>Dados (seus arquivos e apps)</source>
        <translation>数据（您的文件和应用）</translation>
    </message>
    <message>
        <source>Pré-inicialização</source>
        <translation>预启动</translation>
    </message>
    <message>
        <source>Memória virtual (swap)</source>
        <translation>虚拟内存 (swap)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>卷</translation>
    </message>
    <message>
        <source>Montado em</source>
        <translation>挂载于</translation>
    </message>
    <message>
        <source>Sistema de arquivos</source>
        <translation>文件系统</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Usado</source>
        <translation>已用</translation>
    </message>
    <message>
        <source>Criptografia</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Ativada</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Somente leitura</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 天 %2 小时</translation>
    </message>
    <message>
        <source>“%1” será apagado para sempre. Não dá para desfazer.</source>
        <translation>“%1”将被永久删除。此操作无法撤销。</translation>
    </message>
    <message>
        <source>%1 itens serão apagados para sempre. Não dá para desfazer.</source>
        <translation>%1 个项目将被永久删除。此操作无法撤销。</translation>
    </message>
    <message>
        <source>“%1” vai para a Lixeira.</source>
        <translation>“%1”将移到回收站。</translation>
    </message>
    <message>
        <source>%1 itens vão para a Lixeira.</source>
        <translation>%1 个项目将移到回收站。</translation>
    </message>
    <message>
        <source>%1

Os arquivos substituídos vão para a Lixeira.</source>
        <translation>%1

被替换的文件将移到回收站。</translation>
    </message>
    <message>
        <source>Permissões do Quillbrook</source>
        <translation>Quillbrook 权限</translation>
    </message>
    <message>
        <source>Sobre o Quillbrook</source>
        <translation>关于 Quillbrook</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Este computador</source>
        <translation>此计算机</translation>
    </message>
    <message>
        <source>Acesso rápido</source>
        <translation>快速访问</translation>
    </message>
    <message>
        <source>Detalhes do disco…</source>
        <translation>磁盘详细信息…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Substituir ou ignorar arquivos</source>
        <translation>替换或跳过文件</translation>
    </message>
    <message>
        <source>Substituir os arquivos no destino</source>
        <translation>替换目标位置中的文件</translation>
    </message>
    <message>
        <source>Ignorar estes arquivos</source>
        <translation>跳过这些文件</translation>
    </message>
    <message>
        <source>Manter ambos (renomear os novos)</source>
        <translation>保留两者（重命名新文件）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Esvaziar a Lixeira?</source>
        <translation>清空回收站？</translation>
    </message>
    <message>
        <source>Todos os itens da Lixeira serão apagados para sempre. Não dá para desfazer.</source>
        <translation>回收站中的所有项目都将被永久删除。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira</source>
        <translation>清空回收站</translation>
    </message>
    <message>
        <source>Excluir permanentemente?</source>
        <translation>永久删除？</translation>
    </message>
    <message>
        <source>Excluir permanentemente</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <source>Mover para a Lixeira?</source>
        <translation>移到回收站？</translation>
    </message>
    <message>
        <source>Mover para a Lixeira</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Nova aba</source>
        <translation>新建标签页</translation>
    </message>
    <message>
        <source>Duplicar aba</source>
        <translation>复制标签页</translation>
    </message>
    <message>
        <source>Fechar aba</source>
        <translation>关闭标签页</translation>
    </message>
    <message>
        <source>Fechar outras abas</source>
        <translation>关闭其他标签页</translation>
    </message>
    <message>
        <source>Conectar a servidor…</source>
        <translation>连接到服务器…</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Abrir a barra de menus</source>
        <translation>打开菜单栏</translation>
    </message>
    <message>
        <source>Abrir o menu de contexto</source>
        <translation>打开上下文菜单</translation>
    </message>
    <message>
        <source>%1 (sem contar pastas)</source>
        <translation>%1（不含文件夹）</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Criado</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Tela cheia</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Não foi possível reproduzir este arquivo.</source>
        <translation>无法播放此文件。</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Fechar o visualizador (Esc)</source>
        <translation>关闭查看器 (Esc)</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Diminuir zoom (−)</source>
        <translation>缩小 (−)</translation>
    </message>
    <message>
        <source>Ajustar à janela (0)</source>
        <translation>适合窗口 (0)</translation>
    </message>
    <message>
        <source>Aumentar zoom (+)</source>
        <translation>放大 (+)</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar miniaturas</source>
        <translation>显示或隐藏缩略图</translation>
    </message>
    <message>
        <source>Abrir no app padrão</source>
        <translation>用默认应用打开</translation>
    </message>
    <message>
        <source>Excluir (vai para a Lixeira)</source>
        <translation>删除（移到回收站）</translation>
    </message>
    <message>
        <source>Selecione um arquivo para visualizar.</source>
        <translation>选择一个文件以预览。</translation>
    </message>
    <message>
        <source>%1 itens selecionados</source>
        <translation>已选择 %1 个项目</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta imagem</source>
        <translation>无法打开此图像</translation>
    </message>
    <message>
        <source>Expressão regular inválida</source>
        <translation>无效的正则表达式</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>无效的名称</translation>
    </message>
    <message>
        <source>Nome repetido</source>
        <translation>名称重复</translation>
    </message>
    <message>
        <source>Já existe na pasta</source>
        <translation>文件夹中已存在</translation>
    </message>
    <message>
        <source>Renomear %1 itens</source>
        <translation>重命名 %1 个项目</translation>
    </message>
    <message>
        <source>Resolva os conflitos em vermelho para continuar.</source>
        <translation>请解决红色标出的冲突以继续。</translation>
    </message>
    <message>
        <source>%1 de %2 itens serão renomeados. Dá para desfazer com Ctrl+Z.</source>
        <translation>%2 个项目中的 %1 个将被重命名。可按 Ctrl+Z 撤销。</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>正在计算…</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) …</source>
        <translation>%1（%2 字节）…</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1（%2 字节）</translation>
    </message>
    <message>
        <source>%1 arquivo(s), %2 pasta(s)</source>
        <translation>%1 个文件，%2 个文件夹</translation>
    </message>
    <message>
        <source>Abre com</source>
        <translation>打开方式</translation>
    </message>
    <message>
        <source>Contém</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Criado em</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Modificado em</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Acessado em</source>
        <translation>访问时间</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Prévia</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Numerar em sequência</source>
        <translation>按顺序编号</translation>
    </message>
    <message>
        <source>ex.: Férias 2026</source>
        <translation>例如：假期 2026</translation>
    </message>
    <message>
        <source>Nome base</source>
        <translation>基本名称</translation>
    </message>
    <message>
        <source>Começar em %1</source>
        <translation>从 %1 开始</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>替换为</translation>
    </message>
    <message>
        <source>Expressão regular</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Diferenciar maiúsculas</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Aplicar a</source>
        <translation>应用于</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>Sufixo</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>Maiúsculas</source>
        <translation>大小写</translation>
    </message>
    <message>
        <source>Dígitos: %1  (ex.: %2)</source>
        <translation>位数：%1  （例如：%2）</translation>
    </message>
    <message>
        <source>Discos</source>
        <translation>磁盘</translation>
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
        <translation>新建分组</translation>
    </message>
    <message>
        <source>Mais de um item aparece como “%1”. Abra-o pela lista de arquivos.</source>
        <translation>有多个项目显示为“%1”。请从文件列表中打开它。</translation>
    </message>
    <message>
        <source>Resultados da pesquisa</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Pesquisar em %1</source>
        <translation>在 %1 中搜索</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Crescente</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Itens ocultos</source>
        <translation>隐藏项目</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no Quillbrook</source>
        <translation>在 Quillbrook 中打开照片和视频</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Limpar seleção</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Abrir o Monitor</source>
        <translation>打开监视器</translation>
    </message>
    <message>
        <source>Todas as subpastas</source>
        <translation>所有子文件夹</translation>
    </message>
    <message>
        <source>Conteúdo dos arquivos</source>
        <translation>文件内容</translation>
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
        <translation>本周</translation>
    </message>
    <message>
        <source>Semana passada</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>Este mês</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Mês passado</source>
        <translation>上月</translation>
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
        <translation>文档</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Arquivo compactado</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Código-fonte</source>
        <translation>源代码</translation>
    </message>
    <message>
        <source>Vazio (0 KB)</source>
        <translation>空 (0 KB)</translation>
    </message>
    <message>
        <source>Minúsculo (0 – 16 KB)</source>
        <translation>极小 (0 – 16 KB)</translation>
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
        <translation>如何搜索</translation>
    </message>
    <message>
        <source>Velna — nome contém, sem diferenciar maiúsculas</source>
        <translation>Velna — 名称包含该词，不区分大小写</translation>
    </message>
    <message>
        <source>&quot;Velna&quot; — exatamente assim</source>
        <translation>&quot;Velna&quot; — 完全匹配</translation>
    </message>
    <message>
        <source>.pfx  ou  *.pfx — por extensão</source>
        <translation>.pfx  或  *.pfx — 按扩展名</translation>
    </message>
    <message>
        <source>rel*2026  foto?.jpg — curingas</source>
        <translation>rep*2026  photo?.jpg — 通配符</translation>
    </message>
    <message>
        <source>contrato OR proposta — um ou outro</source>
        <translation>contract OR proposal — 两者之一</translation>
    </message>
    <message>
        <source>contrato -rascunho — excluir palavra</source>
        <translation>contract -draft — 排除某个词</translation>
    </message>
    <message>
        <source>nome:  conteúdo:  ext:  tipo:  data:  tamanho:</source>
        <translation>name:  content:  ext:  type:  date:  size:</translation>
    </message>
    <message>
        <source>Parar pesquisa</source>
        <translation>停止搜索</translation>
    </message>
    <message>
        <source>Fechar pesquisa</source>
        <translation>关闭搜索</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 个项目</translation>
    </message>
    <message>
        <source>%1 itens</source>
        <translation>%1 个项目</translation>
    </message>
    <message>
        <source>%1 (limite atingido)</source>
        <translation>%1（已达上限）</translation>
    </message>
    <message>
        <source>Pesquisando em %1 e subpastas…</source>
        <translation>正在 %1 及其子文件夹中搜索…</translation>
    </message>
    <message>
        <source>%1 item selecionado</source>
        <translation>已选择 %1 个项目</translation>
    </message>
    <message>
        <source>Pesquisa nesta pasta e em todas as subpastas, pelo nome e pelo conteúdo. Filtros: tipo:pdf  ext:docx  data:hoje  tamanho:&gt;10MB  -excluir</source>
        <translation>搜索此文件夹及其所有子文件夹中的名称和内容。筛选：type:pdf  ext:docx  date:today  size:&gt;10MB  -exclude</translation>
    </message>
    <message>
        <source>Limpar pesquisa (Esc)</source>
        <translation>清除搜索 (Esc)</translation>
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
        <translation>搜索选项</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar o painel de detalhes e visualização</source>
        <translation>显示或隐藏详细信息和预览窗格</translation>
    </message>
    <message>
        <source>O servidor foi conectado, mas não tem uma pasta local para abrir.</source>
        <translation>已连接到服务器，但它没有可打开的本地文件夹。</translation>
    </message>
    <message>
        <source>Endereço inválido. Use, por exemplo, %1</source>
        <translation>地址无效。请使用例如 %1</translation>
    </message>
    <message>
        <source>Conectar a servidor</source>
        <translation>连接到服务器</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Exemplos: %1</source>
        <translation>示例：%1</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Senha do servidor</source>
        <translation>服务器密码</translation>
    </message>
    <message>
        <source>Conectar como convidado</source>
        <translation>以访客身份连接</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Domínio</source>
        <translation>域</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Esquecer a senha imediatamente</source>
        <translation>立即忘记密码</translation>
    </message>
    <message>
        <source>Lembrar a senha até encerrar a sessão</source>
        <translation>记住密码直到注销</translation>
    </message>
    <message>
        <source>Lembrar a senha para sempre</source>
        <translation>永久记住密码</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações em “%1”.</source>
        <translation>无法将设置保存到“%1”。</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Subir um nível</source>
        <translation>向上一级</translation>
    </message>
    <message>
        <source>Editar caminho</source>
        <translation>编辑路径</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — com vários itens selecionados, renomeia todos de uma vez</source>
        <translation>%1 — 选中多个项目时，一次性全部重命名</translation>
    </message>
    <message>
        <source>há um ponto de montagem em “%1”</source>
        <translation>“%1”处有一个挂载点</translation>
    </message>
    <message>
        <source>%1, novo nome: %2</source>
        <translation>%1，新名称：%2</translation>
    </message>
    <message>
        <source>smb://servidor/pasta</source>
        <translation>smb://server/folder</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>smb://192.168.1.20/compartilhado (Windows/NAS) · afp://servidor.local · nfs://servidor/exportacao · https://webdav.example.com/arquivos</source>
        <translation>smb://192.168.1.20/shared (Windows/NAS) · afp://server.local · nfs://server/export · https://webdav.example.com/files</translation>
    </message>
    <message>
        <source>Barra lateral</source>
        <translation>侧边栏</translation>
    </message>
    <message>
        <source>Abas</source>
        <translation>标签页</translation>
    </message>
    <message>
        <source>Item anterior</source>
        <translation>上一项</translation>
    </message>
    <message>
        <source>Próximo item</source>
        <translation>下一项</translation>
    </message>
    <message>
        <source>Carregando imagem</source>
        <translation>正在加载图像</translation>
    </message>
    <message>
        <source>Solte para adicionar à Mesa de trabalho</source>
        <translation>松开以添加到工作台</translation>
    </message>
    <message>
        <source>Pastas → Acesso rápido · Apps → Apps · Arquivos → Favoritos</source>
        <translation>文件夹 → 快速访问 · 应用 → 应用 · 文件 → 收藏</translation>
    </message>
    <message>
        <source>Boa noite</source>
        <translation>晚上好</translation>
    </message>
    <message>
        <source>Bom dia</source>
        <translation>早上好</translation>
    </message>
    <message>
        <source>Boa tarde</source>
        <translation>下午好</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Rolagem</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Ver todas as seções numa rolagem ou uma seção por aba</source>
        <translation>在一个滚动页面中查看所有分组，或每个分组一个标签页</translation>
    </message>
    <message>
        <source>Crie uma seção sua e arraste arquivos, pastas e apps para ela</source>
        <translation>创建您自己的分组，并将文件、文件夹和应用拖到其中</translation>
    </message>
    <message>
        <source>Clique duplo para renomear · arraste para reordenar · solte itens aqui</source>
        <translation>双击重命名 · 拖动以重新排序 · 将项目拖放到此处</translation>
    </message>
    <message>
        <source>Todas as seções</source>
        <translation>所有分组</translation>
    </message>
    <message>
        <source>Renomear seção</source>
        <translation>重命名分组</translation>
    </message>
    <message>
        <source>Nova seção depois desta</source>
        <translation>在此之后新建分组</translation>
    </message>
    <message>
        <source>Excluir seção</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <source>Seções</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Tudo</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Nome da seção</source>
        <translation>分组名称</translation>
    </message>
    <message>
        <source>Arraste para mudar a ordem das seções</source>
        <translation>拖动以更改分组顺序</translation>
    </message>
    <message>
        <source>Clique duplo para renomear</source>
        <translation>双击重命名</translation>
    </message>
    <message>
        <source>Voltar ao nome original (%1)</source>
        <translation>恢复原名称 (%1)</translation>
    </message>
    <message>
        <source>Nova seção abaixo</source>
        <translation>在下方新建分组</translation>
    </message>
    <message>
        <source>Excluir seção…</source>
        <translation>删除分组…</translation>
    </message>
    <message>
        <source>Excluir a seção “%1”?</source>
        <translation>删除分组“%1”？</translation>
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
        <translation>分析时间：%1</translation>
    </message>
    <message>
        <source>Analisar este disco</source>
        <translation>分析此磁盘</translation>
    </message>
    <message>
        <source>Pasta atual (%1)</source>
        <translation>当前文件夹 (%1)</translation>
    </message>
    <message>
        <source>Disco inteiro: %1</source>
        <translation>整个磁盘：%1</translation>
    </message>
    <message>
        <source>Escolher pasta…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Escolher pasta</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Analisar</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Mover %1 itens para a Lixeira</source>
        <translation>将 %1 个项目移到回收站</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 (%2) vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 (%2) 将移到回收站。只有清空回收站后，空间才会真正释放。可按 Ctrl+Z 撤销。</translation>
    </message>
    <message>
        <source>%1 vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 将移到回收站。只有清空回收站后，空间才会真正释放。可按 Ctrl+Z 撤销。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>o disco inteiro</source>
        <translation>整个磁盘</translation>
    </message>
    <message>
        <source>agora</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>há %1 minuto</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>há %1 minutos</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>há %1 hora</source>
        <translation>%1 小时前</translation>
    </message>
    <message>
        <source>há %1 horas</source>
        <translation>%1 小时前</translation>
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
        <translation>%1 周前</translation>
    </message>
    <message>
        <source>há %1 semanas</source>
        <translation>%1 周前</translation>
    </message>
    <message>
        <source>há %1 mês</source>
        <translation>%1 个月前</translation>
    </message>
    <message>
        <source>há %1 meses</source>
        <translation>%1 个月前</translation>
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
        <translation>其他较小的项目（%1 个文件）</translation>
    </message>
    <message>
        <source>%1 arq.</source>
        <translation>%1 个文件</translation>
    </message>
    <message>
        <source>Por tipo</source>
        <translation>按类型</translation>
    </message>
    <message>
        <source>Gráfico por tipo</source>
        <translation>按类型图表</translation>
    </message>
    <message>
        <source>no total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Descubra o que ocupa espaço</source>
        <translation>找出占用空间的内容</translation>
    </message>
    <message>
        <source>Escolha um disco acima ou uma pasta em “Analisar…”.</source>
        <translation>请在上方选择一个磁盘，或在“分析…”中选择一个文件夹。</translation>
    </message>
    <message>
        <source>Analisar a pasta pessoal</source>
        <translation>分析主文件夹</translation>
    </message>
    <message>
        <source>Análise em %1 s. Tamanhos = espaço ocupado no disco.</source>
        <translation>分析用时 %1 秒。大小 = 在磁盘上占用的空间。</translation>
    </message>
    <message>
        <source>Itens da pasta</source>
        <translation>文件夹项目</translation>
    </message>
    <message>
        <source>%1 — %2 arquivos</source>
        <translation>%1 — %2 个文件</translation>
    </message>
    <message>
        <source>Mostrar a pasta em nova aba</source>
        <translation>在新标签页中显示文件夹</translation>
    </message>
    <message>
        <source>Mover para a Lixeira…</source>
        <translation>移到回收站…</translation>
    </message>
    <message>
        <source>Maiores arquivos</source>
        <translation>最大的文件</translation>
    </message>
    <message>
        <source>Mostrar menos</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Mostrar mais</source>
        <translation>显示更多</translation>
    </message>
    <message>
        <source>%1 arquivos — %2</source>
        <translation>%1 个文件 — %2</translation>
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
        <translation>移到回收站 (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Limpar seleção (Esc)</source>
        <translation>取消选择 (Esc)</translation>
    </message>
    <message>
        <source>%1 pasta(s) do sistema ou de outros usuários não puderam ser lidas por falta de permissão e não entram nos totais.</source>
        <translation>%1 个系统或其他用户的文件夹因缺少权限而无法读取，未计入总计。</translation>
    </message>
    <message>
        <source>Ver quais pastas</source>
        <translation>查看是哪些文件夹</translation>
    </message>
    <message>
        <source>Clique para analisar o disco inteiro</source>
        <translation>点击分析整个磁盘</translation>
    </message>
    <message>
        <source>Detalhes do disco: marca, modelo, saúde, partições e swap</source>
        <translation>磁盘详细信息：品牌、型号、健康状况、分区和交换空间</translation>
    </message>
    <message>
        <source>%1 livres de %2</source>
        <translation>可用 %1，共 %2</translation>
    </message>
    <message>
        <source>Arraste arquivos para cá para tê-los sempre à mão.</source>
        <translation>将文件拖到这里，随时取用。</translation>
    </message>
    <message>
        <source>Os arquivos que você abrir aparecerão aqui.</source>
        <translation>您打开的文件将显示在这里。</translation>
    </message>
    <message>
        <source>Livre no contêiner: %1</source>
        <translation>容器中的可用空间：%1</translation>
    </message>
    <message>
        <source>Arquivos de swap (%1, %2)</source>
        <translation>交换文件（%1，%2）</translation>
    </message>
    <message>
        <source>Disco físico</source>
        <translation>物理磁盘</translation>
    </message>
    <message>
        <source>Partições — %1</source>
        <translation>分区 — %1</translation>
    </message>
    <message>
        <source>Swap (memória virtual)</source>
        <translation>交换空间（虚拟内存）</translation>
    </message>
    <message>
        <source>Atividade</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Detalhes do disco</source>
        <translation>磁盘详细信息</translation>
    </message>
    <message>
        <source>Lendo informações do disco…</source>
        <translation>正在读取磁盘信息…</translation>
    </message>
    <message>
        <source>&amp;Refazer</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Nova janela</source>
        <translation>新建窗口(&amp;N)</translation>
    </message>
    <message>
        <source>Nova &amp;aba</source>
        <translation>新建标签页(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Fechar aba</source>
        <translation>关闭标签页(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Próxima aba</source>
        <translation>下一个标签页(&amp;X)</translation>
    </message>
    <message>
        <source>Aba an&amp;terior</source>
        <translation>上一个标签页(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Conectar a servidor…</source>
        <translation>连接到服务器(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Configurações…</source>
        <translation>设置(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Permissões do Quillbrook…</source>
        <translation>Quillbrook 权限(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Site do Quillbrook</source>
        <translation>Quillbrook 网站(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Verificar atualizações…</source>
        <translation>检查更新(&amp;U)…</translation>
    </message>
    <message>
        <source>S&amp;obre o Quillbrook</source>
        <translation>关于 Quillbrook(&amp;A)</translation>
    </message>
    <message>
        <source>Só a seção sai da Mesa de trabalho. Os arquivos, pastas e apps continuam onde estão.</source>
        <translation>只有该分组会从工作台中移除。文件、文件夹和应用仍保留在原处。</translation>
    </message>
    <message>
        <source>Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção.</source>
        <translation>从任意位置或其他分组将文件、文件夹或应用拖到这里。</translation>
    </message>
    <message>
        <source>Detalhes do disco — %1</source>
        <translation>磁盘详细信息 — %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Uso total</source>
        <translation>总使用率</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Ocioso</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>进程</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>线程</translation>
    </message>
    <message>
        <source>Processos e threads aparecem depois de abrir a aba Processos uma vez.</source>
        <translation>打开过一次“进程”标签页后，进程和线程数才会显示。</translation>
    </message>
    <message>
        <source>%1 núcleos — uso nos últimos 90 segundos</source>
        <translation>%1 个核心 — 最近 90 秒的使用率</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>构成</translation>
    </message>
    <message>
        <source>Conectada</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Comprimida</source>
        <translation>已压缩</translation>
    </message>
    <message>
        <source>Arquivos em cache</source>
        <translation>缓存的文件</translation>
    </message>
    <message>
        <source>Swap usado</source>
        <translation>已用交换空间</translation>
    </message>
    <message>
        <source>A memória está apertada: o sistema está comprimindo e usando o disco (swap). Feche apps que não está usando — veja quem mais consome na aba Processos, ordenando por Memória.</source>
        <translation>内存紧张：系统正在压缩内存并使用磁盘（交换空间）。请退出不使用的应用 — 在“进程”标签页中按内存排序，查看哪些应用占用最多。</translation>
    </message>
    <message>
        <source>%1 em uso de %2</source>
        <translation>已使用 %1，共 %2</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Leitura e gravação de todos os discos</source>
        <translation>所有磁盘的读取和写入</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Gravação</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>空间</translation>
    </message>
    <message>
        <source>Ver o que ocupa espaço</source>
        <translation>查看占用空间的内容</translation>
    </message>
    <message>
        <source>Rede</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Todas as conexões (Wi-Fi, cabo, VPN)</source>
        <translation>所有连接（Wi-Fi、有线、VPN）</translation>
    </message>
    <message>
        <source>Recebido</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Recebendo ↓</source>
        <translation>接收 ↓</translation>
    </message>
    <message>
        <source>Enviando ↑</source>
        <translation>发送 ↑</translation>
    </message>
    <message>
        <source>Conectada (sistema)</source>
        <translation>已锁定（系统）</translation>
    </message>
    <message>
        <source>Desempenho</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Ligado há %1</source>
        <translation>已运行 %1</translation>
    </message>
    <message>
        <source>%1 núcleos</source>
        <translation>%1 个核心</translation>
    </message>
    <message>
        <source>L %1 · G %2</source>
        <translation>读 %1 · 写 %2</translation>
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
        <translation>我的进程</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>“%1” não é um aplicativo confiável e não abre arquivos.</source>
        <translation>“%1”不是受信任的应用程序，不会打开文件。</translation>
    </message>
    <message>
        <source>em %1 minuto</source>
        <translation>%1 分钟后</translation>
    </message>
    <message>
        <source>em %1 minutos</source>
        <translation>%1 分钟后</translation>
    </message>
    <message>
        <source>em %1 hora</source>
        <translation>%1 小时后</translation>
    </message>
    <message>
        <source>em %1 horas</source>
        <translation>%1 小时后</translation>
    </message>
    <message>
        <source>em %1 dia</source>
        <translation>%1 天后</translation>
    </message>
    <message>
        <source>em %1 dias</source>
        <translation>%1 天后</translation>
    </message>
    <message>
        <source>em %1 semana</source>
        <translation>%1 周后</translation>
    </message>
    <message>
        <source>em %1 semanas</source>
        <translation>%1 周后</translation>
    </message>
    <message>
        <source>em %1 mês</source>
        <translation>%1 个月后</translation>
    </message>
    <message>
        <source>em %1 meses</source>
        <translation>%1 个月后</translation>
    </message>
    <message>
        <source>em %1 ano</source>
        <translation>%1 年后</translation>
    </message>
    <message>
        <source>em %1 anos</source>
        <translation>%1 年后</translation>
    </message>
    <message>
        <source>amanhã</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>próxima semana</source>
        <translation>下周</translation>
    </message>
    <message>
        <source>semana passada</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>próximo mês</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>mês passado</source>
        <translation>上个月</translation>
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
        <translation>从最近使用中移除</translation>
    </message>
    <message>
        <source>Abrir local</source>
        <translation>打开所在位置</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Forçar</source>
        <translation>强制退出</translation>
    </message>
    <message>
        <source>Lendo processos…</source>
        <translation>正在读取进程…</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU：</translation>
    </message>
    <message>
        <source>Memória:</source>
        <translation>内存：</translation>
    </message>
    <message>
        <source>Caminhos de processos de outros usuários só aparecem com privilégios de administrador.</source>
        <translation>其他用户进程的路径仅在拥有管理员权限时显示。</translation>
    </message>
    <message>
        <source>Processos: %1</source>
        <translation>进程：%1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>线程：%1</translation>
    </message>
    <message>
        <source>Forçar encerramento</source>
        <translation>强制退出</translation>
    </message>
    <message>
        <source>Abrir local em nova aba</source>
        <translation>在新标签页中打开所在位置</translation>
    </message>
    <message>
        <source>Forçar o encerramento?</source>
        <translation>强制退出？</translation>
    </message>
    <message>
        <source>Encerrar processo?</source>
        <translation>退出进程？</translation>
    </message>
    <message>
        <source>“%1” será fechado imediatamente. Trabalho não salvo será perdido.</source>
        <translation>“%1”将被立即关闭。未保存的工作将会丢失。</translation>
    </message>
    <message>
        <source>“%1” será solicitado a fechar (o app pode pedir para salvar).</source>
        <translation>将请求“%1”关闭（该应用可能会询问是否保存）。</translation>
    </message>
    <message>
        <source>A cópia anterior não pôde ir para a Lixeira.</source>
        <translation>之前的副本无法移到回收站。</translation>
    </message>
    <message>
        <source>O arquivo baixado não confere com a atualização anunciada.</source>
        <translation>下载的文件与发布的更新不符。</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações não pôde ser lida.</source>
        <translation>无法读取更新服务器的响应。</translation>
    </message>
    <message>
        <source>O endereço de atualizações não usa uma conexão segura (https).</source>
        <translation>更新地址未使用安全连接 (https)。</translation>
    </message>
    <message>
        <source>O servidor de atualizações respondeu com o código %1.</source>
        <translation>更新服务器返回了代码 %1。</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações é grande demais.</source>
        <translation>更新服务器的响应过大。</translation>
    </message>
    <message>
        <source>“%1” não é um programa que possa ser aberto.</source>
        <translation>“%1”不是可以打开的程序。</translation>
    </message>
    <message>
        <source>O processo a esperar é inválido.</source>
        <translation>要等待的进程无效。</translation>
    </message>
    <message>
        <source>O programa que reabre o Quillbrook não pôde ser iniciado: %1</source>
        <translation>无法启动用于重新打开 Quillbrook 的程序：%1</translation>
    </message>
    <message>
        <source>Remover da seção</source>
        <translation>从分组中移除</translation>
    </message>
    <message>
        <source>Remover da Mesa de trabalho</source>
        <translation>从工作台移除</translation>
    </message>
    <message>
        <source>Remover da seção (o arquivo continua no lugar)</source>
        <translation>从分组中移除（文件仍保留在原处）</translation>
    </message>
    <message>
        <source>Remover desta lista</source>
        <translation>从此列表中移除</translation>
    </message>
    <message>
        <source>Fixar pasta…</source>
        <translation>固定文件夹…</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Adicionar app…</source>
        <translation>添加应用…</translation>
    </message>
    <message>
        <source>Privacidade dos Recentes</source>
        <translation>最近使用的隐私</translation>
    </message>
    <message>
        <source>Nenhuma pasta fixada. Arraste pastas para cá ou use “Fixar pasta…”.</source>
        <translation>没有固定的文件夹。请将文件夹拖到这里，或使用“固定文件夹…”。</translation>
    </message>
    <message>
        <source>Arraste aplicativos da pasta Aplicativos para cá ou use “Adicionar app…”. Soltar um arquivo em cima de um app abre o arquivo com ele.</source>
        <translation>将应用程序拖到这里，或使用“添加应用…”。将文件拖放到应用上即可用它打开该文件。</translation>
    </message>
    <message>
        <source>Os arquivos recentes aparecem depois de configurar as permissões.</source>
        <translation>设置好权限后，最近使用的文件将显示在这里。</translation>
    </message>
    <message>
        <source>Configurar…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Fixar</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Aplicativos (*.desktop)</source>
        <translation>应用程序 (*.desktop)</translation>
    </message>
    <message>
        <source>Limpar Recentes…</source>
        <translation>清除最近使用…</translation>
    </message>
    <message>
        <source>Ocultar Recentes (e parar de registrar)</source>
        <translation>隐藏最近使用（并停止记录）</translation>
    </message>
    <message>
        <source>Para mostrar de novo: Configurações → Geral → Privacidade</source>
        <translation>若要重新显示：设置 → 常规 → 隐私</translation>
    </message>
    <message>
        <source>Limpar os Recentes?</source>
        <translation>清除最近使用？</translation>
    </message>
    <message>
        <source>A lista de arquivos usados recentemente é apagada. Nenhum arquivo é excluído.</source>
        <translation>将清除最近使用的文件列表。不会删除任何文件。</translation>
    </message>
    <message>
        <source>Limpar Recentes</source>
        <translation>清除最近使用</translation>
    </message>
    <message>
        <source>&amp;Instalar atualizações automaticamente</source>
        <translation>自动安装更新(&amp;I)</translation>
    </message>
    <message>
        <source>Mover o Quillbrook para a pasta Aplicativos?</source>
        <translation>将 Quillbrook 移动到“应用程序”文件夹？</translation>
    </message>
    <message>
        <source>Assim ele aparece no menu de aplicativos e se atualiza sozinho. Fora da pasta Aplicativos, ele fica onde foi baixado.</source>
        <translation>这样它会出现在应用程序菜单中，并能自动更新。若不在“应用程序”文件夹中，它会留在下载的位置。</translation>
    </message>
    <message>
        <source>Mover para Aplicativos</source>
        <translation>移动到“应用程序”</translation>
    </message>
    <message>
        <source>Agora não</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Não perguntar de novo</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Não foi possível mover o Quillbrook.</source>
        <translation>无法移动 Quillbrook。</translation>
    </message>
    <message>
        <source>Copie o Quillbrook para a pasta Applications da sua pasta pessoal e abra-o de lá.</source>
        <translation>请将 Quillbrook 复制到主文件夹下的 Applications 文件夹中，然后从那里打开它。</translation>
    </message>
    <message>
        <source>Você está usando a versão mais recente.</source>
        <translation>您使用的已是最新版本。</translation>
    </message>
    <message>
        <source>O Quillbrook %1 é a versão mais recente disponível.</source>
        <translation>Quillbrook %1 是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>Não foi possível procurar atualizações.</source>
        <translation>无法检查更新。</translation>
    </message>
    <message>
        <source>Não foi possível instalar a atualização.</source>
        <translation>无法安装更新。</translation>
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
        <translation>Quillbrook %1 现已推出 — 您的版本是 %2。</translation>
    </message>
    <message>
        <source>Notas da versão</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Instalar atualização</source>
        <translation>安装更新</translation>
    </message>
    <message>
        <source>Abrir página de download</source>
        <translation>打开下载页面</translation>
    </message>
    <message>
        <source>O Quillbrook %1 foi instalado.</source>
        <translation>Quillbrook %1 已安装。</translation>
    </message>
    <message>
        <source>Reinicie o Quillbrook para usar a nova versão.</source>
        <translation>重新启动 Quillbrook 以使用新版本。</translation>
    </message>
    <message>
        <source>Reiniciar agora</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Mais tarde</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Um gerenciador de arquivos com abas, feito para Linux.</source>
        <translation>一款带标签页的文件管理器，专为 Linux 打造。</translation>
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
        <translation>开发者</translation>
    </message>
    <message>
        <source>Verificar atualizações…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Automático — %1</source>
        <translation>自动 — %1</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>O idioma muda depois de reabrir o Quillbrook.</source>
        <translation>重新打开 Quillbrook 后语言才会更改。</translation>
    </message>
    <message>
        <source>Reabrir agora</source>
        <translation>立即重新打开</translation>
    </message>
    <message>
        <source>Abrir novas janelas em</source>
        <translation>新窗口打开时显示</translation>
    </message>
    <message>
        <source>Exibição padrão</source>
        <translation>默认视图</translation>
    </message>
    <message>
        <source>Mostrar itens ocultos</source>
        <translation>显示隐藏项目</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no visualizador do Quillbrook</source>
        <translation>在 Quillbrook 查看器中打开照片和视频</translation>
    </message>
    <message>
        <source>Pedir confirmação antes de mover para a Lixeira</source>
        <translation>移到回收站前先询问</translation>
    </message>
    <message>
        <source>As mudanças valem para as próximas abas e janelas.</source>
        <translation>更改将应用于新的标签页和窗口。</translation>
    </message>
    <message>
        <source>Privacidade</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Mostrar arquivos recentes na Mesa de trabalho</source>
        <translation>在工作台上显示最近使用的文件</translation>
    </message>
    <message>
        <source>Desligado, o Quillbrook não mostra nem registra os arquivos que você abre.</source>
        <translation>关闭后，Quillbrook 将不再显示或记录您打开的文件。</translation>
    </message>
    <message>
        <source>Limpar histórico de Recentes</source>
        <translation>清除最近使用记录</translation>
    </message>
    <message>
        <source>Limpo</source>
        <translation>已清除</translation>
    </message>
    <message>
        <source>Acesso Total ao Disco</source>
        <translation>完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Necessário para ver a Lixeira, pastas protegidas do sistema e para o Uso do disco contar tudo. Depois de ativar, feche e abra o Quillbrook.</source>
        <translation>查看回收站和受保护的系统文件夹，以及让“磁盘用量”统计全部内容时需要。开启后，请关闭并重新打开 Quillbrook。</translation>
    </message>
    <message>
        <source>Abrir o assistente de permissões…</source>
        <translation>打开权限助手…</translation>
    </message>
    <message>
        <source>Mostrar a pasta da Lixeira</source>
        <translation>显示回收站文件夹</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Bem-vindo ao Quillbrook</source>
        <translation>欢迎使用 Quillbrook</translation>
    </message>
    <message>
        <source>Para funcionar como um gerenciador de arquivos completo, o Quillbrook precisa de algumas permissões do sistema. Você pode mudar tudo depois em Configurações → Permissões.</source>
        <translation>为了作为功能完整的文件管理器工作，Quillbrook 需要系统授予一些权限。您以后可以在“设置 → 权限”中更改所有设置。</translation>
    </message>
    <message>
        <source>Libera a Lixeira, as pastas protegidas e o Uso do disco completo — sem avisos pasta por pasta.</source>
        <translation>开放回收站、受保护的文件夹和完整的磁盘用量统计 — 无需逐个文件夹确认。</translation>
    </message>
    <message>
        <source>Controlar o gerenciador de arquivos</source>
        <translation>控制文件管理器</translation>
    </message>
    <message>
        <source>Usado para “Esvaziar Lixeira” em todos os discos.</source>
        <translation>用于在所有磁盘上“清空回收站”。</translation>
    </message>
    <message>
        <source>Controlar o Terminal</source>
        <translation>控制终端</translation>
    </message>
    <message>
        <source>Usado em “Abrir no Terminal” para deixar o nome do arquivo já digitado.</source>
        <translation>用于“在终端中打开”时预先输入文件名。</translation>
    </message>
    <message>
        <source>Na pasta que se abriu, a pasta **Trash** precisa ser sua e permitir leitura e escrita. Corrija as permissões dela e reabra o Quillbrook.</source>
        <translation>在打开的文件夹中，**Trash** 文件夹必须归您所有，并允许读取和写入。请修正它的权限，然后重新打开 Quillbrook。</translation>
    </message>
    <message>
        <source>Já corrigi — reabrir o Quillbrook</source>
        <translation>已修正 — 重新打开 Quillbrook</translation>
    </message>
    <message>
        <source>Pular por enquanto</source>
        <translation>暂时跳过</translation>
    </message>
    <message>
        <source>Não mostrar de novo</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Sem isso, este assistente aparece ao abrir o Quillbrook enquanto faltar o Acesso Total ao Disco</source>
        <translation>如果不勾选，只要缺少完全磁盘访问权限，打开 Quillbrook 时就会显示此助手</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Permitir tudo</source>
        <translation>全部允许</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Atualizações</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>O Quillbrook não pôde ser reaberto e continua aberto.</source>
        <translation>无法重新打开 Quillbrook，它将保持打开状态。</translation>
    </message>
    <message>
        <source>A pasta da Lixeira não pôde ser mostrada.</source>
        <translation>无法显示回收站文件夹。</translation>
    </message>
    <message>
        <source>Instalar atualizações automaticamente</source>
        <translation>自动安装更新</translation>
    </message>
    <message>
        <source>Verificar atualizações agora</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <source>O Quillbrook procura versões novas ao abrir e a cada hora. Quando há, aparece um aviso com as novidades.</source>
        <translation>Quillbrook 会在打开时以及每小时检查一次新版本。有新版本时，会显示一条通知介绍新内容。</translation>
    </message>
    <message>
        <source>Esta versão do Quillbrook não procura atualizações.</source>
        <translation>此版本的 Quillbrook 不检查更新。</translation>
    </message>
    <message>
        <source>O anúncio da atualização não indica onde obtê-la.</source>
        <translation>更新公告未说明从哪里获取更新。</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Buscar processo ou PID</source>
        <translation>搜索进程或 PID</translation>
    </message>
    <message>
        <source>Quillbrook</source>
        <translation>Quillbrook</translation>
    </message>
    <message>
        <source>A nova versão abre da próxima vez que você abrir o Quillbrook.</source>
        <translation>新版本将在您下次打开 Quillbrook 时启用。</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation>%1(&amp;U)</translation>
    </message>
    <message>
        <source>Não foi possível carregar o suporte de rede.</source>
        <translation>无法加载网络支持。</translation>
    </message>
</context>
</TS>
