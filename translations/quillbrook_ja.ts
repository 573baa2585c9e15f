<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="pt_BR">
<context>
    <name>Quillbrook</name>
    <message>
        <source>Pasta de arquivos</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Relevância</source>
        <translation>関連度</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Data de modificação</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Mesa de trabalho</source>
        <translation>デスク</translation>
    </message>
    <message>
        <source>Pasta pessoal</source>
        <translation>ホームフォルダー</translation>
    </message>
    <message>
        <source>Última pasta aberta</source>
        <translation>最後に開いたフォルダー</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Ícones extra grandes</source>
        <translation>特大アイコン</translation>
    </message>
    <message>
        <source>Ícones grandes</source>
        <translation>大アイコン</translation>
    </message>
    <message>
        <source>Ícones médios</source>
        <translation>中アイコン</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>Você não tem permissão para ver o conteúdo da pasta “%1”.</source>
        <translation>フォルダー「%1」の内容を表示する権限がありません。</translation>
    </message>
    <message>
        <source>A pasta “%1” não existe mais.</source>
        <translation>フォルダー「%1」はもう存在しません。</translation>
    </message>
    <message>
        <source>Não foi possível abrir a pasta “%1”: %2</source>
        <translation>フォルダー「%1」を開けませんでした: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo ZIP.</source>
        <translation>ZIP アーカイブを作成できませんでした。</translation>
    </message>
    <message>
        <source>Não foi possível extrair “%1”.</source>
        <translation>「%1」を展開できませんでした。</translation>
    </message>
    <message>
        <source>O Quillbrook não encontrou “%1”. Verifique o caminho e tente novamente.</source>
        <translation>Quillbrook は「%1」を見つけられません。パスを確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Lixeira</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Uso do disco</source>
        <translation>ディスク使用量</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニター</translation>
    </message>
    <message>
        <source>Resultados da pesquisa em %1</source>
        <translation>%1 の検索結果</translation>
    </message>
    <message>
        <source>já existe um item chamado “%1”</source>
        <translation>「%1」という名前の項目がすでに存在します</translation>
    </message>
    <message>
        <source>Não foi possível criar “%1”: %2</source>
        <translation>「%1」を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Não foi possível renomear “%1”: %2</source>
        <translation>「%1」の名前を変更できませんでした: %2</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Mover para cá</source>
        <translation>ここに移動</translation>
    </message>
    <message>
        <source>Para onde tirar “%1” da Lixeira?</source>
        <translation>「%1」をゴミ箱から戻す場所を選んでください</translation>
    </message>
    <message>
        <source>Para onde tirar %1 itens da Lixeira?</source>
        <translation>%1 個の項目をゴミ箱から戻す場所を選んでください</translation>
    </message>
    <message>
        <source>Escolha o app para abrir “%1”</source>
        <translation>「%1」を開くアプリを選択</translation>
    </message>
    <message>
        <source>Permitido</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Negado</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Ainda não pedido</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>Verificando…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Área de Trabalho</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>ピクチャ</translation>
    </message>
    <message>
        <source>Músicas</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source>Vídeos</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Compactar</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Extrair</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Só o nome</source>
        <translation>名前のみ</translation>
    </message>
    <message>
        <source>Só a extensão</source>
        <translation>拡張子のみ</translation>
    </message>
    <message>
        <source>Nome e extensão</source>
        <translation>名前と拡張子</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>変更しない</translation>
    </message>
    <message>
        <source>minúsculas</source>
        <translation>小文字</translation>
    </message>
    <message>
        <source>MAIÚSCULAS</source>
        <translation>大文字</translation>
    </message>
    <message>
        <source>Primeira Letra Maiúscula</source>
        <translation>単語の先頭を大文字</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>…ほか %1 個</translation>
    </message>
    <message>
        <source>O destino “%1” já tem um item chamado:</source>
        <translation>宛先「%1」には次の名前の項目がすでにあります:</translation>
    </message>
    <message>
        <source>O destino “%1” já tem %2 itens com estes nomes:</source>
        <translation>宛先「%1」には次の名前の項目がすでに %2 個あります:</translation>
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
        <translation>残り %1</translation>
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
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source> - Cópia</source>
        <translation> - コピー</translation>
    </message>
    <message>
        <source> - Cópia (%1)</source>
        <translation> - コピー (%1)</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>%1 を元に戻す</translation>
    </message>
    <message>
        <source>Não foi possível apagar “%1”: %2</source>
        <translation>「%1」を削除できませんでした: %2</translation>
    </message>
    <message>
        <source>Não foi possível esvaziar a Lixeira: %1</source>
        <translation>ゴミ箱を空にできませんでした: %1</translation>
    </message>
    <message>
        <source>Operação cancelada.</source>
        <translation>操作はキャンセルされました。</translation>
    </message>
    <message>
        <source>“%1” é um socket ou um dispositivo, que não pode ser copiado</source>
        <translation>「%1」はソケットまたはデバイスのため、コピーできません</translation>
    </message>
    <message>
        <source>a pasta “%1” aparece dentro de si mesma</source>
        <translation>フォルダー「%1」がそれ自身の中に含まれています</translation>
    </message>
    <message>
        <source>Não foi possível copiar “%1”: %2</source>
        <translation>「%1」をコピーできませんでした: %2</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1”: %2</source>
        <translation>「%1」を移動できませんでした: %2</translation>
    </message>
    <message>
        <source>“%1” foi copiado, mas o original não pôde ser apagado: %2</source>
        <translation>「%1」はコピーされましたが、元の項目を削除できませんでした: %2</translation>
    </message>
    <message>
        <source>Não é possível mover “%1” para dentro de si mesmo.</source>
        <translation>「%1」をそれ自身の中に移動することはできません。</translation>
    </message>
    <message>
        <source>Não é possível copiar “%1” para dentro de si mesmo.</source>
        <translation>「%1」をそれ自身の中にコピーすることはできません。</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1” por ele mesmo.</source>
        <translation>「%1」をそれ自身で置き換えることはできません。</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1”, porque ele contém o item que o substituiria.</source>
        <translation>「%1」には置き換える側の項目が含まれているため、置き換えられません。</translation>
    </message>
    <message>
        <source>O item substituído “%1” ficou na Lixeira: %2</source>
        <translation>置き換えられた項目「%1」はゴミ箱に残されました: %2</translation>
    </message>
    <message>
        <source>Não foi possível tirar “%1” da Lixeira: %2</source>
        <translation>「%1」をゴミ箱から取り出せませんでした: %2</translation>
    </message>
    <message>
        <source>Não foi possível pôr “%1” de volta: já existe um item com esse nome em “%2”.</source>
        <translation>「%1」をゴミ箱から戻せませんでした: 同じ名前の項目が「%2」にすでにあります。</translation>
    </message>
    <message>
        <source>Movendo “%1” para %2</source>
        <translation>「%1」を %2 に移動中</translation>
    </message>
    <message>
        <source>Copiando “%1” para %2</source>
        <translation>「%1」を %2 にコピー中</translation>
    </message>
    <message>
        <source>Movendo “%1” para a Lixeira</source>
        <translation>「%1」をゴミ箱へ移動中</translation>
    </message>
    <message>
        <source>Movendo %1 itens para a Lixeira</source>
        <translation>%1 個の項目をゴミ箱へ移動中</translation>
    </message>
    <message>
        <source>%1 de %2 itens</source>
        <translation>%1 / %2 個の項目</translation>
    </message>
    <message>
        <source>Movendo %1 itens para %2</source>
        <translation>%1 個の項目を %2 に移動中</translation>
    </message>
    <message>
        <source>Copiando %1 itens para %2</source>
        <translation>%1 個の項目を %2 にコピー中</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Não foi possível desfazer %1 completamente.</source>
        <translation>%1 を完全には元に戻せませんでした。</translation>
    </message>
    <message>
        <source>Nenhum navegador está instalado para abrir “%1”.</source>
        <translation>「%1」を開くためのウェブブラウザーがインストールされていません。</translation>
    </message>
    <message>
        <source>Nenhum aplicativo sabe abrir “%1”.</source>
        <translation>「%1」を開けるアプリケーションがありません。</translation>
    </message>
    <message>
        <source>Não foi possível abrir “%1”: %2</source>
        <translation>「%1」を開けませんでした: %2</translation>
    </message>
    <message>
        <source>O aplicativo “%1” não foi encontrado.</source>
        <translation>アプリケーション「%1」が見つかりませんでした。</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode ficar vazio.</source>
        <translation>ファイル名を空にすることはできません。</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere /</source>
        <translation>ファイル名に文字 / は使用できません</translation>
    </message>
    <message>
        <source>“%1” não pode ser usado como nome de arquivo.</source>
        <translation>「%1」はファイル名として使用できません。</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere nulo.</source>
        <translation>ファイル名にヌル文字は使用できません。</translation>
    </message>
    <message>
        <source>O nome do arquivo é longo demais.</source>
        <translation>ファイル名が長すぎます。</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Não foi possível abrir o terminal.</source>
        <translation>端末を開けませんでした。</translation>
    </message>
    <message>
        <source>Nenhum emulador de terminal foi encontrado.</source>
        <translation>端末エミュレーターが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Não foi possível preparar o terminal: %1</source>
        <translation>端末を準備できませんでした: %1</translation>
    </message>
    <message>
        <source>a pasta %1 não pertence ao usuário</source>
        <translation>フォルダー %1 の所有者がこのユーザーではありません</translation>
    </message>
    <message>
        <source>não há pasta de execução do usuário</source>
        <translation>ユーザーのランタイムフォルダーがありません</translation>
    </message>
    <message>
        <source>“%1” já está na Lixeira.</source>
        <translation>「%1」はすでにゴミ箱にあります。</translation>
    </message>
    <message>
        <source>“%1” faz parte da Lixeira e não pode ir para ela.</source>
        <translation>「%1」はゴミ箱の一部のため、ゴミ箱へ移動できません。</translation>
    </message>
    <message>
        <source>O volume de “%1” não tem uma Lixeira que o Quillbrook possa usar.</source>
        <translation>「%1」のボリュームには Quillbrook が使えるゴミ箱がありません。</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1” para a Lixeira: %2</source>
        <translation>「%1」をゴミ箱へ移動できませんでした: %2</translation>
    </message>
    <message>
        <source>; ficou como “%1”</source>
        <translation>。現在の名前は「%1」です</translation>
    </message>
    <message>
        <source>Fotos e imagens</source>
        <translation>写真と画像</translation>
    </message>
    <message>
        <source>Músicas e áudio</source>
        <translation>音楽とオーディオ</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Compactados e instaladores</source>
        <translation>アーカイブとインストーラー</translation>
    </message>
    <message>
        <source>Desenvolvimento</source>
        <translation>開発</translation>
    </message>
    <message>
        <source>Caches e temporários</source>
        <translation>キャッシュと一時ファイル</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Não foi possível analisar “%1”: %2</source>
        <translation>「%1」を分析できませんでした: %2</translation>
    </message>
    <message>
        <source>“%1” é um volume e não pode ir para a Lixeira.</source>
        <translation>「%1」はボリュームのため、ゴミ箱へ移動できません。</translation>
    </message>
    <message>
        <source>A pasta pessoal não pode ir para a Lixeira.</source>
        <translation>ホームフォルダーはゴミ箱へ移動できません。</translation>
    </message>
    <message>
        <source>“%1” é a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>「%1」は分析中のフォルダーのため、ゴミ箱へ移動できません。</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Não há programa para compartilhar os arquivos.</source>
        <translation>ファイルを共有するためのプログラムがありません。</translation>
    </message>
    <message>
        <source>Não foi possível compartilhar: %1</source>
        <translation>共有できませんでした: %1</translation>
    </message>
    <message>
        <source>Permita que o Quillbrook veja a Lixeira</source>
        <translation>Quillbrook にゴミ箱の表示を許可してください</translation>
    </message>
    <message>
        <source>Clique em Permitir para que o Quillbrook leia a Lixeira. Se a pasta da Lixeira estiver com permissões erradas, abra a pasta que a contém e corrija-as.</source>
        <translation>「許可」をクリックすると、Quillbrook がゴミ箱を読み取れるようになります。ゴミ箱フォルダーのアクセス権が正しくない場合は、それを含むフォルダーを開いて修正してください。</translation>
    </message>
    <message>
        <source>Permitir</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Abrir a pasta da Lixeira…</source>
        <translation>ゴミ箱フォルダーを開く…</translation>
    </message>
    <message>
        <source>Para ver a Lixeira, o Quillbrook precisa de permissão</source>
        <translation>ゴミ箱を表示するには Quillbrook に許可が必要です</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta pasta</source>
        <translation>このフォルダーを開けませんでした</translation>
    </message>
    <message>
        <source>As permissões desta pasta não deixam sua conta ver o que ela contém. Quem é dono dela (ou o administrador do sistema) pode liberar o acesso.</source>
        <translation>このフォルダーのアクセス権では、あなたのアカウントから内容を表示できません。所有者 (またはシステム管理者) がアクセスを許可できます。</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira…</source>
        <translation>ゴミ箱を空にする…</translation>
    </message>
    <message>
        <source>Pesquisando…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>A Lixeira está vazia.</source>
        <translation>ゴミ箱は空です。</translation>
    </message>
    <message>
        <source>Esta pasta está vazia.</source>
        <translation>このフォルダーは空です。</translation>
    </message>
    <message>
        <source>Nenhum item corresponde à pesquisa.</source>
        <translation>検索に一致する項目はありません。</translation>
    </message>
    <message>
        <source>Verifique a ortografia ou tente outros filtros.</source>
        <translation>つづりを確認するか、別のフィルターをお試しください。</translation>
    </message>
    <message>
        <source>Tente ativar “Todas as subpastas” em Opções de pesquisa.</source>
        <translation>検索オプションで「すべてのサブフォルダー」をオンにしてみてください。</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Nova pasta</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Documento de texto</source>
        <translation>テキストドキュメント</translation>
    </message>
    <message>
        <source>Novo Documento de Texto</source>
        <translation>新しいテキストドキュメント</translation>
    </message>
    <message>
        <source>Copiar caminho</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Abrir no Terminal</source>
        <translation>端末で開く</translation>
    </message>
    <message>
        <source>Analisar uso do disco desta pasta</source>
        <translation>このフォルダーのディスク使用量を分析</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Mostrar na pasta</source>
        <translation>フォルダー内に表示</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Tirar da Lixeira…</source>
        <translation>ゴミ箱から戻す…</translation>
    </message>
    <message>
        <source>Abrir em nova aba</source>
        <translation>新しいタブで開く</translation>
    </message>
    <message>
        <source>Analisar uso do disco</source>
        <translation>ディスク使用量を分析</translation>
    </message>
    <message>
        <source>Abrir local do arquivo</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>Abrir no visualizador</source>
        <translation>ビューアーで開く</translation>
    </message>
    <message>
        <source>Abrir com</source>
        <translation>プログラムから開く</translation>
    </message>
    <message>
        <source>Visualização Rápida</source>
        <translation>クイックルック</translation>
    </message>
    <message>
        <source>Desafixar do Acesso rápido</source>
        <translation>クイックアクセスからピン留めを外す</translation>
    </message>
    <message>
        <source>Fixar no Acesso rápido</source>
        <translation>クイックアクセスにピン留め</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Renomear %1 itens…</source>
        <translation>%1 個の項目の名前を変更…</translation>
    </message>
    <message>
        <source>Remover dos Favoritos</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>Adicionar aos Favoritos</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Compartilhar</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Compactar para arquivo ZIP</source>
        <translation>ZIP アーカイブに圧縮</translation>
    </message>
    <message>
        <source>Extrair tudo</source>
        <translation>すべて展開</translation>
    </message>
    <message>
        <source>%1 (padrão)</source>
        <translation>%1 (既定)</translation>
    </message>
    <message>
        <source>Outro…</source>
        <translation>その他…</translation>
    </message>
    <message>
        <source>Escolha o aplicativo para abrir “%1”:</source>
        <translation>「%1」を開くアプリケーションを選択してください:</translation>
    </message>
    <message>
        <source>o app</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Não foi possível encerrar “%1”.</source>
        <translation>「%1」を終了できませんでした。</translation>
    </message>
    <message>
        <source>Este processo pertence a outro usuário ou ao sistema, e o Quillbrook não tem permissão para encerrá-lo.</source>
        <translation>このプロセスは別のユーザーまたはシステムに属しているため、Quillbrook には終了する権限がありません。</translation>
    </message>
    <message>
        <source>Não foi possível encerrar o processo %1: %2.</source>
        <translation>プロセス %1 を終了できませんでした: %2。</translation>
    </message>
    <message>
        <source>“%1” contém a pasta pessoal ou a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>「%1」にはホームフォルダーまたは分析中のフォルダーが含まれているため、ゴミ箱へ移動できません。</translation>
    </message>
    <message>
        <source>Não há espaço livre suficiente para extrair “%1”.</source>
        <translation>「%1」を展開するための空き容量が足りません。</translation>
    </message>
    <message>
        <source>“%1” não é um arquivo comum. O Quillbrook começou com as configurações padrão.</source>
        <translation>「%1」は通常のファイルではありません。Quillbrook は既定の設定で起動しました。</translation>
    </message>
    <message>
        <source>Não foi possível ler as configurações. O arquivo antigo foi guardado como “%1”.</source>
        <translation>設定を読み込めませんでした。古いファイルは「%1」として保存されています。</translation>
    </message>
    <message>
        <source>Crítica</source>
        <translation>危険</translation>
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
        <translation>現在のサイズ</translation>
    </message>
    <message>
        <source>Em uso</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Criptografado</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Onde fica</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Pressão de memória</source>
        <translation>メモリプレッシャー</translation>
    </message>
    <message>
        <source>Lido desde que ligou</source>
        <translation>起動後の読み取り量</translation>
    </message>
    <message>
        <source>Gravado desde que ligou</source>
        <translation>起動後の書き込み量</translation>
    </message>
    <message>
        <source>Ligado há</source>
        <translation>稼働時間</translation>
    </message>
    <message>
        <source>Disco %1</source>
        <translation>ディスク %1</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Ativado</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Link PCIe</source>
        <translation>PCIe リンク</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>SSD (estado sólido)</source>
        <translation>SSD (ソリッドステート)</translation>
    </message>
    <message>
        <source>HD (disco rígido)</source>
        <translation>HDD (ハードディスク)</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>設置場所</translation>
    </message>
    <message>
        <source>Externo</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Interno</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>Saúde (SMART)</source>
        <translation>健康状態 (SMART)</translation>
    </message>
    <message>
        <source>Tamanho físico</source>
        <translation>物理サイズ</translation>
    </message>
    <message>
        <source>Tamanho do bloco</source>
        <translation>ブロックサイズ</translation>
    </message>
    <message>
        <source>Removível</source>
        <translation>リムーバブル</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>識別子</translation>
    </message>
    <message>
        <source>Cartão de memória (SD/MMC)</source>
        <translation>メモリーカード (SD/MMC)</translation>
    </message>
    <message>
        <source>Virtio (máquina virtual)</source>
        <translation>Virtio (仮想マシン)</translation>
    </message>
    <message>
        <source>Imagem de disco</source>
        <translation>ディスクイメージ</translation>
    </message>
    <message>
        <source>OK — verificado</source>
        <translation>OK — 検証済み</translation>
    </message>
    <message>
        <source>⚠️ Falhando — faça backup agora</source>
        <translation>⚠️ 故障の兆候 — 今すぐバックアップしてください</translation>
    </message>
    <message>
        <source>Não informado por este disco</source>
        <translation>このディスクからは報告されていません</translation>
    </message>
    <message>
        <source>EFI (inicialização)</source>
        <translation>EFI (ブート)</translation>
    </message>
    <message>
        <source>Windows (NTFS/exFAT/FAT)</source>
        <translation>Windows (NTFS/exFAT/FAT)</translation>
    </message>
    <message>
        <source>Sistema (Linux)</source>
        <translation>システム (Linux)</translation>
    </message>
    <message>
        <source>Dados (seus arquivos e apps)</source>
        <translation>データ (ファイルとアプリ)</translation>
    </message>
    <message>
        <source>Pré-inicialização</source>
        <translation>プリブート</translation>
    </message>
    <message>
        <source>Memória virtual (swap)</source>
        <translation>仮想メモリ (スワップ)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <source>Montado em</source>
        <translation>マウント先</translation>
    </message>
    <message>
        <source>Sistema de arquivos</source>
        <translation>ファイルシステム</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Usado</source>
        <translation>使用済み</translation>
    </message>
    <message>
        <source>Criptografia</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Ativada</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Somente leitura</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 日 %2 時間</translation>
    </message>
    <message>
        <source>“%1” será apagado para sempre. Não dá para desfazer.</source>
        <translation>「%1」は完全に削除されます。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>%1 itens serão apagados para sempre. Não dá para desfazer.</source>
        <translation>%1 個の項目は完全に削除されます。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>“%1” vai para a Lixeira.</source>
        <translation>「%1」はゴミ箱へ移動されます。</translation>
    </message>
    <message>
        <source>%1 itens vão para a Lixeira.</source>
        <translation>%1 個の項目はゴミ箱へ移動されます。</translation>
    </message>
    <message>
        <source>%1

Os arquivos substituídos vão para a Lixeira.</source>
        <translation>%1

置き換えられたファイルはゴミ箱へ移動されます。</translation>
    </message>
    <message>
        <source>Permissões do Quillbrook</source>
        <translation>Quillbrook のアクセス許可</translation>
    </message>
    <message>
        <source>Sobre o Quillbrook</source>
        <translation>Quillbrook について</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Este computador</source>
        <translation>このコンピューター</translation>
    </message>
    <message>
        <source>Acesso rápido</source>
        <translation>クイックアクセス</translation>
    </message>
    <message>
        <source>Detalhes do disco…</source>
        <translation>ディスクの詳細…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Substituir ou ignorar arquivos</source>
        <translation>ファイルの置き換えまたはスキップ</translation>
    </message>
    <message>
        <source>Substituir os arquivos no destino</source>
        <translation>宛先のファイルを置き換える</translation>
    </message>
    <message>
        <source>Ignorar estes arquivos</source>
        <translation>これらのファイルをスキップする</translation>
    </message>
    <message>
        <source>Manter ambos (renomear os novos)</source>
        <translation>両方残す (新しい方の名前を変更)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Esvaziar a Lixeira?</source>
        <translation>ゴミ箱を空にしますか？</translation>
    </message>
    <message>
        <source>Todos os itens da Lixeira serão apagados para sempre. Não dá para desfazer.</source>
        <translation>ゴミ箱内のすべての項目は完全に削除されます。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira</source>
        <translation>ゴミ箱を空にする</translation>
    </message>
    <message>
        <source>Excluir permanentemente?</source>
        <translation>完全に削除しますか？</translation>
    </message>
    <message>
        <source>Excluir permanentemente</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Mover para a Lixeira?</source>
        <translation>ゴミ箱へ移動しますか？</translation>
    </message>
    <message>
        <source>Mover para a Lixeira</source>
        <translation>ゴミ箱へ移動</translation>
    </message>
    <message>
        <source>Nova aba</source>
        <translation>新しいタブ</translation>
    </message>
    <message>
        <source>Duplicar aba</source>
        <translation>タブを複製</translation>
    </message>
    <message>
        <source>Fechar aba</source>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>Fechar outras abas</source>
        <translation>他のタブを閉じる</translation>
    </message>
    <message>
        <source>Conectar a servidor…</source>
        <translation>サーバーへ接続…</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Abrir a barra de menus</source>
        <translation>メニューバーを開く</translation>
    </message>
    <message>
        <source>Abrir o menu de contexto</source>
        <translation>コンテキストメニューを開く</translation>
    </message>
    <message>
        <source>%1 (sem contar pastas)</source>
        <translation>%1 (フォルダーを除く)</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Criado</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Tela cheia</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Não foi possível reproduzir este arquivo.</source>
        <translation>このファイルは再生できません。</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Fechar o visualizador (Esc)</source>
        <translation>ビューアーを閉じる (Esc)</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Diminuir zoom (−)</source>
        <translation>縮小 (−)</translation>
    </message>
    <message>
        <source>Ajustar à janela (0)</source>
        <translation>ウィンドウに合わせる (0)</translation>
    </message>
    <message>
        <source>Aumentar zoom (+)</source>
        <translation>拡大 (+)</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar miniaturas</source>
        <translation>サムネイルの表示/非表示</translation>
    </message>
    <message>
        <source>Abrir no app padrão</source>
        <translation>既定のアプリで開く</translation>
    </message>
    <message>
        <source>Excluir (vai para a Lixeira)</source>
        <translation>削除 (ゴミ箱へ移動)</translation>
    </message>
    <message>
        <source>Selecione um arquivo para visualizar.</source>
        <translation>プレビューするファイルを選択してください。</translation>
    </message>
    <message>
        <source>%1 itens selecionados</source>
        <translation>%1 個の項目を選択中</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta imagem</source>
        <translation>この画像を開けません</translation>
    </message>
    <message>
        <source>Expressão regular inválida</source>
        <translation>正規表現が正しくありません</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>無効な名前</translation>
    </message>
    <message>
        <source>Nome repetido</source>
        <translation>名前が重複しています</translation>
    </message>
    <message>
        <source>Já existe na pasta</source>
        <translation>フォルダー内にすでに存在します</translation>
    </message>
    <message>
        <source>Renomear %1 itens</source>
        <translation>%1 個の項目の名前を変更</translation>
    </message>
    <message>
        <source>Resolva os conflitos em vermelho para continuar.</source>
        <translation>続行するには赤で示された競合を解決してください。</translation>
    </message>
    <message>
        <source>%1 de %2 itens serão renomeados. Dá para desfazer com Ctrl+Z.</source>
        <translation>%2 個中 %1 個の項目の名前が変更されます。Ctrl+Z で元に戻せます。</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>計算中…</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) …</source>
        <translation>%1 (%2 バイト) …</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 バイト)</translation>
    </message>
    <message>
        <source>%1 arquivo(s), %2 pasta(s)</source>
        <translation>ファイル %1 個、フォルダー %2 個</translation>
    </message>
    <message>
        <source>Abre com</source>
        <translation>開くアプリ</translation>
    </message>
    <message>
        <source>Contém</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Criado em</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Modificado em</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Acessado em</source>
        <translation>アクセス日時</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Prévia</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Numerar em sequência</source>
        <translation>連番を付ける</translation>
    </message>
    <message>
        <source>ex.: Férias 2026</source>
        <translation>例: 休暇 2026</translation>
    </message>
    <message>
        <source>Nome base</source>
        <translation>基本名</translation>
    </message>
    <message>
        <source>Começar em %1</source>
        <translation>%1 から開始</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>検索する文字列</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>置換後の文字列</translation>
    </message>
    <message>
        <source>Expressão regular</source>
        <translation>正規表現</translation>
    </message>
    <message>
        <source>Diferenciar maiúsculas</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Aplicar a</source>
        <translation>適用先</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>接頭辞</translation>
    </message>
    <message>
        <source>Sufixo</source>
        <translation>接尾辞</translation>
    </message>
    <message>
        <source>Maiúsculas</source>
        <translation>大文字/小文字</translation>
    </message>
    <message>
        <source>Dígitos: %1  (ex.: %2)</source>
        <translation>桁数: %1  (例: %2)</translation>
    </message>
    <message>
        <source>Discos</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Recentes</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Nova seção</source>
        <translation>新しいセクション</translation>
    </message>
    <message>
        <source>Mais de um item aparece como “%1”. Abra-o pela lista de arquivos.</source>
        <translation>「%1」と表示される項目が複数あります。ファイル一覧から開いてください。</translation>
    </message>
    <message>
        <source>Resultados da pesquisa</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Pesquisar em %1</source>
        <translation>%1 内を検索</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Crescente</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>Itens ocultos</source>
        <translation>隠しファイル</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no Quillbrook</source>
        <translation>写真とビデオを Quillbrook で開く</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Limpar seleção</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Abrir o Monitor</source>
        <translation>モニターを開く</translation>
    </message>
    <message>
        <source>Todas as subpastas</source>
        <translation>すべてのサブフォルダー</translation>
    </message>
    <message>
        <source>Conteúdo dos arquivos</source>
        <translation>ファイルの内容</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Ontem</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Esta semana</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Semana passada</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>Este mês</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Mês passado</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>Este ano</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Ano passado</source>
        <translation>昨年</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Arquivo compactado</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Código-fonte</source>
        <translation>ソースコード</translation>
    </message>
    <message>
        <source>Vazio (0 KB)</source>
        <translation>空 (0 KB)</translation>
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
        <translation>特大 (1 – 4 GB)</translation>
    </message>
    <message>
        <source>Gigantesco (&gt; 4 GB)</source>
        <translation>巨大 (&gt; 4 GB)</translation>
    </message>
    <message>
        <source>Como pesquisar</source>
        <translation>検索のしかた</translation>
    </message>
    <message>
        <source>Velna — nome contém, sem diferenciar maiúsculas</source>
        <translation>Velna — 名前に含む (大文字と小文字を区別しない)</translation>
    </message>
    <message>
        <source>&quot;Velna&quot; — exatamente assim</source>
        <translation>&quot;Velna&quot; — 完全一致</translation>
    </message>
    <message>
        <source>.pfx  ou  *.pfx — por extensão</source>
        <translation>.pfx  または  *.pfx — 拡張子で検索</translation>
    </message>
    <message>
        <source>rel*2026  foto?.jpg — curingas</source>
        <translation>rep*2026  photo?.jpg — ワイルドカード</translation>
    </message>
    <message>
        <source>contrato OR proposta — um ou outro</source>
        <translation>contract OR proposal — いずれか</translation>
    </message>
    <message>
        <source>contrato -rascunho — excluir palavra</source>
        <translation>contract -draft — 単語を除外</translation>
    </message>
    <message>
        <source>nome:  conteúdo:  ext:  tipo:  data:  tamanho:</source>
        <translation>name:  content:  ext:  type:  date:  size:</translation>
    </message>
    <message>
        <source>Parar pesquisa</source>
        <translation>検索を停止</translation>
    </message>
    <message>
        <source>Fechar pesquisa</source>
        <translation>検索を閉じる</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 個の項目</translation>
    </message>
    <message>
        <source>%1 itens</source>
        <translation>%1 個の項目</translation>
    </message>
    <message>
        <source>%1 (limite atingido)</source>
        <translation>%1 (上限に達しました)</translation>
    </message>
    <message>
        <source>Pesquisando em %1 e subpastas…</source>
        <translation>%1 とサブフォルダーを検索中…</translation>
    </message>
    <message>
        <source>%1 item selecionado</source>
        <translation>%1 個の項目を選択中</translation>
    </message>
    <message>
        <source>Pesquisa nesta pasta e em todas as subpastas, pelo nome e pelo conteúdo. Filtros: tipo:pdf  ext:docx  data:hoje  tamanho:&gt;10MB  -excluir</source>
        <translation>このフォルダーとすべてのサブフォルダーを、名前と内容で検索します。フィルター: type:pdf  ext:docx  date:today  size:&gt;10MB  -exclude</translation>
    </message>
    <message>
        <source>Limpar pesquisa (Esc)</source>
        <translation>検索をクリア (Esc)</translation>
    </message>
    <message>
        <source>Classificar</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Ver mais</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Opções de pesquisa</source>
        <translation>検索オプション</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar o painel de detalhes e visualização</source>
        <translation>詳細とプレビューのパネルの表示/非表示</translation>
    </message>
    <message>
        <source>O servidor foi conectado, mas não tem uma pasta local para abrir.</source>
        <translation>サーバーに接続しましたが、開けるローカルフォルダーがありません。</translation>
    </message>
    <message>
        <source>Endereço inválido. Use, por exemplo, %1</source>
        <translation>アドレスが正しくありません。例: %1</translation>
    </message>
    <message>
        <source>Conectar a servidor</source>
        <translation>サーバーへ接続</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Exemplos: %1</source>
        <translation>例: %1</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Senha do servidor</source>
        <translation>サーバーのパスワード</translation>
    </message>
    <message>
        <source>Conectar como convidado</source>
        <translation>ゲストとして接続</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Domínio</source>
        <translation>ドメイン</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Esquecer a senha imediatamente</source>
        <translation>パスワードをすぐに消去する</translation>
    </message>
    <message>
        <source>Lembrar a senha até encerrar a sessão</source>
        <translation>ログアウトするまでパスワードを記憶する</translation>
    </message>
    <message>
        <source>Lembrar a senha para sempre</source>
        <translation>パスワードをずっと記憶する</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações em “%1”.</source>
        <translation>設定を「%1」に保存できませんでした。</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Subir um nível</source>
        <translation>1 つ上の階層へ</translation>
    </message>
    <message>
        <source>Editar caminho</source>
        <translation>パスを編集</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — com vários itens selecionados, renomeia todos de uma vez</source>
        <translation>%1 — 複数の項目を選択すると、まとめて名前を変更します</translation>
    </message>
    <message>
        <source>há um ponto de montagem em “%1”</source>
        <translation>「%1」にマウントポイントがあります</translation>
    </message>
    <message>
        <source>%1, novo nome: %2</source>
        <translation>%1、新しい名前: %2</translation>
    </message>
    <message>
        <source>smb://servidor/pasta</source>
        <translation>smb://server/folder</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>smb://192.168.1.20/compartilhado (Windows/NAS) · afp://servidor.local · nfs://servidor/exportacao · https://webdav.example.com/arquivos</source>
        <translation>smb://192.168.1.20/shared (Windows/NAS) · afp://server.local · nfs://server/export · https://webdav.example.com/files</translation>
    </message>
    <message>
        <source>Barra lateral</source>
        <translation>サイドバー</translation>
    </message>
    <message>
        <source>Abas</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Item anterior</source>
        <translation>前の項目</translation>
    </message>
    <message>
        <source>Próximo item</source>
        <translation>次の項目</translation>
    </message>
    <message>
        <source>Carregando imagem</source>
        <translation>画像を読み込み中</translation>
    </message>
    <message>
        <source>Solte para adicionar à Mesa de trabalho</source>
        <translation>ドロップしてデスクに追加</translation>
    </message>
    <message>
        <source>Pastas → Acesso rápido · Apps → Apps · Arquivos → Favoritos</source>
        <translation>フォルダー → クイックアクセス · アプリ → アプリ · ファイル → お気に入り</translation>
    </message>
    <message>
        <source>Boa noite</source>
        <translation>こんばんは</translation>
    </message>
    <message>
        <source>Bom dia</source>
        <translation>おはようございます</translation>
    </message>
    <message>
        <source>Boa tarde</source>
        <translation>こんにちは</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Rolagem</source>
        <translation>スクロール</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Ver todas as seções numa rolagem ou uma seção por aba</source>
        <translation>すべてのセクションを 1 つのスクロールで表示するか、タブごとに 1 セクションで表示します</translation>
    </message>
    <message>
        <source>Crie uma seção sua e arraste arquivos, pastas e apps para ela</source>
        <translation>自分用のセクションを作って、ファイル、フォルダー、アプリをドラッグしてください</translation>
    </message>
    <message>
        <source>Clique duplo para renomear · arraste para reordenar · solte itens aqui</source>
        <translation>ダブルクリックで名前を変更 · ドラッグで並べ替え · ここに項目をドロップ</translation>
    </message>
    <message>
        <source>Todas as seções</source>
        <translation>すべてのセクション</translation>
    </message>
    <message>
        <source>Renomear seção</source>
        <translation>セクション名を変更</translation>
    </message>
    <message>
        <source>Nova seção depois desta</source>
        <translation>この後ろに新しいセクション</translation>
    </message>
    <message>
        <source>Excluir seção</source>
        <translation>セクションを削除</translation>
    </message>
    <message>
        <source>Seções</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>Tudo</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Nome da seção</source>
        <translation>セクション名</translation>
    </message>
    <message>
        <source>Arraste para mudar a ordem das seções</source>
        <translation>ドラッグしてセクションの順序を変更</translation>
    </message>
    <message>
        <source>Clique duplo para renomear</source>
        <translation>ダブルクリックで名前を変更</translation>
    </message>
    <message>
        <source>Voltar ao nome original (%1)</source>
        <translation>元の名前に戻す (%1)</translation>
    </message>
    <message>
        <source>Nova seção abaixo</source>
        <translation>下に新しいセクション</translation>
    </message>
    <message>
        <source>Excluir seção…</source>
        <translation>セクションを削除…</translation>
    </message>
    <message>
        <source>Excluir a seção “%1”?</source>
        <translation>セクション「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>Analisar…</source>
        <translation>分析…</translation>
    </message>
    <message>
        <source>Analisar novamente</source>
        <translation>再分析</translation>
    </message>
    <message>
        <source>Analisado %1</source>
        <translation>分析日時: %1</translation>
    </message>
    <message>
        <source>Analisar este disco</source>
        <translation>このディスクを分析</translation>
    </message>
    <message>
        <source>Pasta atual (%1)</source>
        <translation>現在のフォルダー (%1)</translation>
    </message>
    <message>
        <source>Disco inteiro: %1</source>
        <translation>ディスク全体: %1</translation>
    </message>
    <message>
        <source>Escolher pasta…</source>
        <translation>フォルダーを選択…</translation>
    </message>
    <message>
        <source>Escolher pasta</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Analisar</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Mover %1 itens para a Lixeira</source>
        <translation>%1 個の項目をゴミ箱へ移動</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>%1 (%2) vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 (%2) はゴミ箱へ移動されます。領域が実際に解放されるのは、ゴミ箱を空にしたときです。Ctrl+Z で元に戻せます。</translation>
    </message>
    <message>
        <source>%1 vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 はゴミ箱へ移動されます。領域が実際に解放されるのは、ゴミ箱を空にしたときです。Ctrl+Z で元に戻せます。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>o disco inteiro</source>
        <translation>ディスク全体</translation>
    </message>
    <message>
        <source>agora</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>há %1 minuto</source>
        <translation>%1 分前</translation>
    </message>
    <message>
        <source>há %1 minutos</source>
        <translation>%1 分前</translation>
    </message>
    <message>
        <source>há %1 hora</source>
        <translation>%1 時間前</translation>
    </message>
    <message>
        <source>há %1 horas</source>
        <translation>%1 時間前</translation>
    </message>
    <message>
        <source>ontem</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>há %1 dia</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>há %1 dias</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>há %1 semana</source>
        <translation>%1 週間前</translation>
    </message>
    <message>
        <source>há %1 semanas</source>
        <translation>%1 週間前</translation>
    </message>
    <message>
        <source>há %1 mês</source>
        <translation>%1 か月前</translation>
    </message>
    <message>
        <source>há %1 meses</source>
        <translation>%1 か月前</translation>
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
        <translation>その他の小さな項目 (ファイル %1 個)</translation>
    </message>
    <message>
        <source>%1 arq.</source>
        <translation>ファイル %1 個</translation>
    </message>
    <message>
        <source>Por tipo</source>
        <translation>種類別</translation>
    </message>
    <message>
        <source>Gráfico por tipo</source>
        <translation>種類別グラフ</translation>
    </message>
    <message>
        <source>no total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Descubra o que ocupa espaço</source>
        <translation>何が容量を使っているか調べましょう</translation>
    </message>
    <message>
        <source>Escolha um disco acima ou uma pasta em “Analisar…”.</source>
        <translation>上のディスクを選ぶか、「分析…」でフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Analisar a pasta pessoal</source>
        <translation>ホームフォルダーを分析</translation>
    </message>
    <message>
        <source>Análise em %1 s. Tamanhos = espaço ocupado no disco.</source>
        <translation>分析時間 %1 秒。サイズ = ディスク上の使用領域。</translation>
    </message>
    <message>
        <source>Itens da pasta</source>
        <translation>フォルダー内の項目</translation>
    </message>
    <message>
        <source>%1 — %2 arquivos</source>
        <translation>%1 — ファイル %2 個</translation>
    </message>
    <message>
        <source>Mostrar a pasta em nova aba</source>
        <translation>フォルダーを新しいタブで表示</translation>
    </message>
    <message>
        <source>Mover para a Lixeira…</source>
        <translation>ゴミ箱へ移動…</translation>
    </message>
    <message>
        <source>Maiores arquivos</source>
        <translation>最も大きいファイル</translation>
    </message>
    <message>
        <source>Mostrar menos</source>
        <translation>表示を減らす</translation>
    </message>
    <message>
        <source>Mostrar mais</source>
        <translation>さらに表示</translation>
    </message>
    <message>
        <source>%1 arquivos — %2</source>
        <translation>ファイル %1 個 — %2</translation>
    </message>
    <message>
        <source>Analisando %1…</source>
        <translation>%1 を分析中…</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Atualizando a análise… %1</source>
        <translation>分析を更新中… %1</translation>
    </message>
    <message>
        <source>Mover para a Lixeira (Ctrl+Delete)</source>
        <translation>ゴミ箱へ移動 (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Limpar seleção (Esc)</source>
        <translation>選択を解除 (Esc)</translation>
    </message>
    <message>
        <source>%1 pasta(s) do sistema ou de outros usuários não puderam ser lidas por falta de permissão e não entram nos totais.</source>
        <translation>システムまたは他のユーザーのフォルダー %1 個は、権限がないため読み取れず、合計に含まれていません。</translation>
    </message>
    <message>
        <source>Ver quais pastas</source>
        <translation>どのフォルダーか表示</translation>
    </message>
    <message>
        <source>Clique para analisar o disco inteiro</source>
        <translation>クリックしてディスク全体を分析</translation>
    </message>
    <message>
        <source>Detalhes do disco: marca, modelo, saúde, partições e swap</source>
        <translation>ディスクの詳細: メーカー、モデル、健康状態、パーティション、スワップ</translation>
    </message>
    <message>
        <source>%1 livres de %2</source>
        <translation>空き %1 / %2</translation>
    </message>
    <message>
        <source>Arraste arquivos para cá para tê-los sempre à mão.</source>
        <translation>ここにファイルをドラッグすると、すぐに使えるようになります。</translation>
    </message>
    <message>
        <source>Os arquivos que você abrir aparecerão aqui.</source>
        <translation>開いたファイルがここに表示されます。</translation>
    </message>
    <message>
        <source>Livre no contêiner: %1</source>
        <translation>コンテナーの空き容量: %1</translation>
    </message>
    <message>
        <source>Arquivos de swap (%1, %2)</source>
        <translation>スワップファイル (%1、%2)</translation>
    </message>
    <message>
        <source>Disco físico</source>
        <translation>物理ディスク</translation>
    </message>
    <message>
        <source>Partições — %1</source>
        <translation>パーティション — %1</translation>
    </message>
    <message>
        <source>Swap (memória virtual)</source>
        <translation>スワップ (仮想メモリ)</translation>
    </message>
    <message>
        <source>Atividade</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Detalhes do disco</source>
        <translation>ディスクの詳細</translation>
    </message>
    <message>
        <source>Lendo informações do disco…</source>
        <translation>ディスク情報を読み込み中…</translation>
    </message>
    <message>
        <source>&amp;Refazer</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Nova janela</source>
        <translation>新しいウィンドウ(&amp;N)</translation>
    </message>
    <message>
        <source>Nova &amp;aba</source>
        <translation>新しいタブ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Fechar aba</source>
        <translation>タブを閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Próxima aba</source>
        <translation>次のタブ(&amp;X)</translation>
    </message>
    <message>
        <source>Aba an&amp;terior</source>
        <translation>前のタブ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Conectar a servidor…</source>
        <translation>サーバーへ接続(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Configurações…</source>
        <translation>設定(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Permissões do Quillbrook…</source>
        <translation>Quillbrook のアクセス許可(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Site do Quillbrook</source>
        <translation>Quillbrook のウェブサイト(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Verificar atualizações…</source>
        <translation>アップデートを確認(&amp;U)…</translation>
    </message>
    <message>
        <source>S&amp;obre o Quillbrook</source>
        <translation>Quillbrook について(&amp;A)</translation>
    </message>
    <message>
        <source>Só a seção sai da Mesa de trabalho. Os arquivos, pastas e apps continuam onde estão.</source>
        <translation>デスクから削除されるのはセクションだけです。ファイル、フォルダー、アプリは元の場所に残ります。</translation>
    </message>
    <message>
        <source>Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção.</source>
        <translation>ファイル、フォルダー、アプリをここにドラッグしてください — どこからでも、他のセクションからでも。</translation>
    </message>
    <message>
        <source>Detalhes do disco — %1</source>
        <translation>ディスクの詳細 — %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Uso total</source>
        <translation>合計使用率</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Ocioso</source>
        <translation>アイドル</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>プロセス</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>スレッド</translation>
    </message>
    <message>
        <source>Processos e threads aparecem depois de abrir a aba Processos uma vez.</source>
        <translation>プロセスとスレッドは、「プロセス」タブを一度開くと表示されます。</translation>
    </message>
    <message>
        <source>%1 núcleos — uso nos últimos 90 segundos</source>
        <translation>%1 コア — 過去 90 秒間の使用率</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>内訳</translation>
    </message>
    <message>
        <source>Conectada</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Comprimida</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Arquivos em cache</source>
        <translation>キャッシュされたファイル</translation>
    </message>
    <message>
        <source>Swap usado</source>
        <translation>使用中のスワップ</translation>
    </message>
    <message>
        <source>A memória está apertada: o sistema está comprimindo e usando o disco (swap). Feche apps que não está usando — veja quem mais consome na aba Processos, ordenando por Memória.</source>
        <translation>メモリが逼迫しています: システムがメモリを圧縮し、ディスク (スワップ) を使っています。使っていないアプリを終了してください — 「プロセス」タブでメモリ順に並べ替えると、どれが多く使っているかわかります。</translation>
    </message>
    <message>
        <source>%1 em uso de %2</source>
        <translation>%2 中 %1 使用</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Leitura e gravação de todos os discos</source>
        <translation>全ディスクの読み取りと書き込み</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <source>Gravação</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Ver o que ocupa espaço</source>
        <translation>何が容量を使っているか表示</translation>
    </message>
    <message>
        <source>Rede</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Todas as conexões (Wi-Fi, cabo, VPN)</source>
        <translation>すべての接続 (Wi-Fi、有線、VPN)</translation>
    </message>
    <message>
        <source>Recebido</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Recebendo ↓</source>
        <translation>受信 ↓</translation>
    </message>
    <message>
        <source>Enviando ↑</source>
        <translation>送信 ↑</translation>
    </message>
    <message>
        <source>Conectada (sistema)</source>
        <translation>固定 (システム)</translation>
    </message>
    <message>
        <source>Desempenho</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Ligado há %1</source>
        <translation>稼働時間 %1</translation>
    </message>
    <message>
        <source>%1 núcleos</source>
        <translation>%1 コア</translation>
    </message>
    <message>
        <source>L %1 · G %2</source>
        <translation>読 %1 · 書 %2</translation>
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
        <translation>自分のプロセス</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>“%1” não é um aplicativo confiável e não abre arquivos.</source>
        <translation>「%1」は信頼されたアプリケーションではないため、ファイルを開きません。</translation>
    </message>
    <message>
        <source>em %1 minuto</source>
        <translation>%1 分後</translation>
    </message>
    <message>
        <source>em %1 minutos</source>
        <translation>%1 分後</translation>
    </message>
    <message>
        <source>em %1 hora</source>
        <translation>%1 時間後</translation>
    </message>
    <message>
        <source>em %1 horas</source>
        <translation>%1 時間後</translation>
    </message>
    <message>
        <source>em %1 dia</source>
        <translation>%1 日後</translation>
    </message>
    <message>
        <source>em %1 dias</source>
        <translation>%1 日後</translation>
    </message>
    <message>
        <source>em %1 semana</source>
        <translation>%1 週間後</translation>
    </message>
    <message>
        <source>em %1 semanas</source>
        <translation>%1 週間後</translation>
    </message>
    <message>
        <source>em %1 mês</source>
        <translation>%1 か月後</translation>
    </message>
    <message>
        <source>em %1 meses</source>
        <translation>%1 か月後</translation>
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
        <translation>明日</translation>
    </message>
    <message>
        <source>próxima semana</source>
        <translation>来週</translation>
    </message>
    <message>
        <source>semana passada</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>próximo mês</source>
        <translation>来月</translation>
    </message>
    <message>
        <source>mês passado</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>próximo ano</source>
        <translation>来年</translation>
    </message>
    <message>
        <source>ano passado</source>
        <translation>昨年</translation>
    </message>
    <message>
        <source>Remover dos Recentes</source>
        <translation>最近使った項目から削除</translation>
    </message>
    <message>
        <source>Abrir local</source>
        <translation>場所を開く</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Forçar</source>
        <translation>強制終了</translation>
    </message>
    <message>
        <source>Lendo processos…</source>
        <translation>プロセスを読み込み中…</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU:</translation>
    </message>
    <message>
        <source>Memória:</source>
        <translation>メモリ:</translation>
    </message>
    <message>
        <source>Caminhos de processos de outros usuários só aparecem com privilégios de administrador.</source>
        <translation>他のユーザーのプロセスのパスは、管理者権限がある場合にのみ表示されます。</translation>
    </message>
    <message>
        <source>Processos: %1</source>
        <translation>プロセス: %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>スレッド: %1</translation>
    </message>
    <message>
        <source>Forçar encerramento</source>
        <translation>強制終了</translation>
    </message>
    <message>
        <source>Abrir local em nova aba</source>
        <translation>場所を新しいタブで開く</translation>
    </message>
    <message>
        <source>Forçar o encerramento?</source>
        <translation>強制終了しますか？</translation>
    </message>
    <message>
        <source>Encerrar processo?</source>
        <translation>プロセスを終了しますか？</translation>
    </message>
    <message>
        <source>“%1” será fechado imediatamente. Trabalho não salvo será perdido.</source>
        <translation>「%1」はすぐに閉じられます。保存していない作業は失われます。</translation>
    </message>
    <message>
        <source>“%1” será solicitado a fechar (o app pode pedir para salvar).</source>
        <translation>「%1」に終了を要求します (アプリが保存を求める場合があります)。</translation>
    </message>
    <message>
        <source>A cópia anterior não pôde ir para a Lixeira.</source>
        <translation>以前のコピーをゴミ箱へ移動できませんでした。</translation>
    </message>
    <message>
        <source>O arquivo baixado não confere com a atualização anunciada.</source>
        <translation>ダウンロードしたファイルが告知されたアップデートと一致しません。</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações não pôde ser lida.</source>
        <translation>アップデートサーバーの応答を読み取れませんでした。</translation>
    </message>
    <message>
        <source>O endereço de atualizações não usa uma conexão segura (https).</source>
        <translation>アップデートのアドレスが安全な接続 (https) を使用していません。</translation>
    </message>
    <message>
        <source>O servidor de atualizações respondeu com o código %1.</source>
        <translation>アップデートサーバーがコード %1 を返しました。</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações é grande demais.</source>
        <translation>アップデートサーバーの応答が大きすぎます。</translation>
    </message>
    <message>
        <source>“%1” não é um programa que possa ser aberto.</source>
        <translation>「%1」は開くことのできるプログラムではありません。</translation>
    </message>
    <message>
        <source>O processo a esperar é inválido.</source>
        <translation>待機するプロセスが正しくありません。</translation>
    </message>
    <message>
        <source>O programa que reabre o Quillbrook não pôde ser iniciado: %1</source>
        <translation>Quillbrook を再度開くプログラムを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>Remover da seção</source>
        <translation>セクションから削除</translation>
    </message>
    <message>
        <source>Remover da Mesa de trabalho</source>
        <translation>デスクから削除</translation>
    </message>
    <message>
        <source>Remover da seção (o arquivo continua no lugar)</source>
        <translation>セクションから削除 (ファイルはそのまま残ります)</translation>
    </message>
    <message>
        <source>Remover desta lista</source>
        <translation>この一覧から削除</translation>
    </message>
    <message>
        <source>Fixar pasta…</source>
        <translation>フォルダーをピン留め…</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Adicionar app…</source>
        <translation>アプリを追加…</translation>
    </message>
    <message>
        <source>Privacidade dos Recentes</source>
        <translation>最近使った項目のプライバシー</translation>
    </message>
    <message>
        <source>Nenhuma pasta fixada. Arraste pastas para cá ou use “Fixar pasta…”.</source>
        <translation>ピン留めされたフォルダーはありません。ここにフォルダーをドラッグするか、「フォルダーをピン留め…」を使ってください。</translation>
    </message>
    <message>
        <source>Arraste aplicativos da pasta Aplicativos para cá ou use “Adicionar app…”. Soltar um arquivo em cima de um app abre o arquivo com ele.</source>
        <translation>ここにアプリケーションをドラッグするか、「アプリを追加…」を使ってください。アプリの上にファイルをドロップすると、そのアプリでファイルを開きます。</translation>
    </message>
    <message>
        <source>Os arquivos recentes aparecem depois de configurar as permissões.</source>
        <translation>アクセス許可を設定すると、最近使ったファイルが表示されます。</translation>
    </message>
    <message>
        <source>Configurar…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Fixar</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Aplicativos (*.desktop)</source>
        <translation>アプリケーション (*.desktop)</translation>
    </message>
    <message>
        <source>Limpar Recentes…</source>
        <translation>最近使った項目を消去…</translation>
    </message>
    <message>
        <source>Ocultar Recentes (e parar de registrar)</source>
        <translation>最近使った項目を隠す (記録も停止)</translation>
    </message>
    <message>
        <source>Para mostrar de novo: Configurações → Geral → Privacidade</source>
        <translation>再び表示するには: 設定 → 一般 → プライバシー</translation>
    </message>
    <message>
        <source>Limpar os Recentes?</source>
        <translation>最近使った項目を消去しますか？</translation>
    </message>
    <message>
        <source>A lista de arquivos usados recentemente é apagada. Nenhum arquivo é excluído.</source>
        <translation>最近使ったファイルの一覧が消去されます。ファイルは削除されません。</translation>
    </message>
    <message>
        <source>Limpar Recentes</source>
        <translation>最近使った項目を消去</translation>
    </message>
    <message>
        <source>&amp;Instalar atualizações automaticamente</source>
        <translation>アップデートを自動的にインストール(&amp;I)</translation>
    </message>
    <message>
        <source>Mover o Quillbrook para a pasta Aplicativos?</source>
        <translation>Quillbrook をアプリケーションフォルダーに移動しますか？</translation>
    </message>
    <message>
        <source>Assim ele aparece no menu de aplicativos e se atualiza sozinho. Fora da pasta Aplicativos, ele fica onde foi baixado.</source>
        <translation>移動すると、アプリケーションメニューに表示され、自動的にアップデートされます。アプリケーションフォルダーの外では、ダウンロードした場所に置かれたままです。</translation>
    </message>
    <message>
        <source>Mover para Aplicativos</source>
        <translation>アプリケーションに移動</translation>
    </message>
    <message>
        <source>Agora não</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Não perguntar de novo</source>
        <translation>今後確認しない</translation>
    </message>
    <message>
        <source>Não foi possível mover o Quillbrook.</source>
        <translation>Quillbrook を移動できませんでした。</translation>
    </message>
    <message>
        <source>Copie o Quillbrook para a pasta Applications da sua pasta pessoal e abra-o de lá.</source>
        <translation>Quillbrook をホームフォルダーの Applications フォルダーにコピーし、そこから開いてください。</translation>
    </message>
    <message>
        <source>Você está usando a versão mais recente.</source>
        <translation>最新の状態です。</translation>
    </message>
    <message>
        <source>O Quillbrook %1 é a versão mais recente disponível.</source>
        <translation>Quillbrook %1 が利用可能な最新バージョンです。</translation>
    </message>
    <message>
        <source>Não foi possível procurar atualizações.</source>
        <translation>アップデートを確認できませんでした。</translation>
    </message>
    <message>
        <source>Não foi possível instalar a atualização.</source>
        <translation>アップデートをインストールできませんでした。</translation>
    </message>
    <message>
        <source>Atualização do Quillbrook</source>
        <translation>Quillbrook のアップデート</translation>
    </message>
    <message>
        <source>Uma nova versão do Quillbrook está disponível!</source>
        <translation>Quillbrook の新しいバージョンが利用可能です！</translation>
    </message>
    <message>
        <source>O Quillbrook %1 está disponível — você tem a versão %2.</source>
        <translation>Quillbrook %1 が利用可能です — 現在のバージョンは %2 です。</translation>
    </message>
    <message>
        <source>Notas da versão</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>Instalar atualização</source>
        <translation>アップデートをインストール</translation>
    </message>
    <message>
        <source>Abrir página de download</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message>
        <source>O Quillbrook %1 foi instalado.</source>
        <translation>Quillbrook %1 がインストールされました。</translation>
    </message>
    <message>
        <source>Reinicie o Quillbrook para usar a nova versão.</source>
        <translation>新しいバージョンを使用するには Quillbrook を再起動してください。</translation>
    </message>
    <message>
        <source>Reiniciar agora</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Mais tarde</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Um gerenciador de arquivos com abas, feito para Linux.</source>
        <translation>Linux 向けに作られた、タブ付きのファイルマネージャー。</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Versão %1 (%2)</source>
        <translation>バージョン %1 (%2)</translation>
    </message>
    <message>
        <source>Desenvolvido por</source>
        <translation>開発者</translation>
    </message>
    <message>
        <source>Verificar atualizações…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Automático — %1</source>
        <translation>自動 — %1</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>O idioma muda depois de reabrir o Quillbrook.</source>
        <translation>言語は Quillbrook を開き直した後に変更されます。</translation>
    </message>
    <message>
        <source>Reabrir agora</source>
        <translation>今すぐ開き直す</translation>
    </message>
    <message>
        <source>Abrir novas janelas em</source>
        <translation>新しいウィンドウで開く場所</translation>
    </message>
    <message>
        <source>Exibição padrão</source>
        <translation>既定の表示</translation>
    </message>
    <message>
        <source>Mostrar itens ocultos</source>
        <translation>隠しファイルを表示</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no visualizador do Quillbrook</source>
        <translation>写真とビデオを Quillbrook のビューアーで開く</translation>
    </message>
    <message>
        <source>Pedir confirmação antes de mover para a Lixeira</source>
        <translation>ゴミ箱へ移動する前に確認する</translation>
    </message>
    <message>
        <source>As mudanças valem para as próximas abas e janelas.</source>
        <translation>変更は新しいタブとウィンドウに適用されます。</translation>
    </message>
    <message>
        <source>Privacidade</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Mostrar arquivos recentes na Mesa de trabalho</source>
        <translation>デスクに最近使ったファイルを表示</translation>
    </message>
    <message>
        <source>Desligado, o Quillbrook não mostra nem registra os arquivos que você abre.</source>
        <translation>オフにすると、Quillbrook は開いたファイルを表示も記録もしません。</translation>
    </message>
    <message>
        <source>Limpar histórico de Recentes</source>
        <translation>最近使った項目の履歴を消去</translation>
    </message>
    <message>
        <source>Limpo</source>
        <translation>消去しました</translation>
    </message>
    <message>
        <source>Acesso Total ao Disco</source>
        <translation>フルディスクアクセス</translation>
    </message>
    <message>
        <source>Necessário para ver a Lixeira, pastas protegidas do sistema e para o Uso do disco contar tudo. Depois de ativar, feche e abra o Quillbrook.</source>
        <translation>ゴミ箱や保護されたシステムフォルダーの表示と、ディスク使用量ですべてを集計するために必要です。オンにした後、Quillbrook を閉じて開き直してください。</translation>
    </message>
    <message>
        <source>Abrir o assistente de permissões…</source>
        <translation>アクセス許可アシスタントを開く…</translation>
    </message>
    <message>
        <source>Mostrar a pasta da Lixeira</source>
        <translation>ゴミ箱フォルダーを表示</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Bem-vindo ao Quillbrook</source>
        <translation>Quillbrook へようこそ</translation>
    </message>
    <message>
        <source>Para funcionar como um gerenciador de arquivos completo, o Quillbrook precisa de algumas permissões do sistema. Você pode mudar tudo depois em Configurações → Permissões.</source>
        <translation>完全なファイルマネージャーとして動作するために、Quillbrook にはシステムからいくつかのアクセス許可が必要です。すべて後から「設定 → アクセス許可」で変更できます。</translation>
    </message>
    <message>
        <source>Libera a Lixeira, as pastas protegidas e o Uso do disco completo — sem avisos pasta por pasta.</source>
        <translation>ゴミ箱、保護されたフォルダー、完全なディスク使用量を利用できるようにします — フォルダーごとの確認なしで。</translation>
    </message>
    <message>
        <source>Controlar o gerenciador de arquivos</source>
        <translation>ファイルマネージャーの制御</translation>
    </message>
    <message>
        <source>Usado para “Esvaziar Lixeira” em todos os discos.</source>
        <translation>すべてのディスクで「ゴミ箱を空にする」ために使用します。</translation>
    </message>
    <message>
        <source>Controlar o Terminal</source>
        <translation>端末の制御</translation>
    </message>
    <message>
        <source>Usado em “Abrir no Terminal” para deixar o nome do arquivo já digitado.</source>
        <translation>「端末で開く」でファイル名を入力済みにするために使用します。</translation>
    </message>
    <message>
        <source>Na pasta que se abriu, a pasta **Trash** precisa ser sua e permitir leitura e escrita. Corrija as permissões dela e reabra o Quillbrook.</source>
        <translation>開いたフォルダー内の **Trash** フォルダーは、あなたが所有し、読み書きできる必要があります。アクセス権を修正して Quillbrook を開き直してください。</translation>
    </message>
    <message>
        <source>Já corrigi — reabrir o Quillbrook</source>
        <translation>修正しました — Quillbrook を開き直す</translation>
    </message>
    <message>
        <source>Pular por enquanto</source>
        <translation>今はスキップ</translation>
    </message>
    <message>
        <source>Não mostrar de novo</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Sem isso, este assistente aparece ao abrir o Quillbrook enquanto faltar o Acesso Total ao Disco</source>
        <translation>これをオンにしない場合、フルディスクアクセスがない間は Quillbrook を開くたびにアシスタントが表示されます</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Permitir tudo</source>
        <translation>すべて許可</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Atualizações</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>アクセス許可</translation>
    </message>
    <message>
        <source>O Quillbrook não pôde ser reaberto e continua aberto.</source>
        <translation>Quillbrook を開き直せなかったため、開いたままにします。</translation>
    </message>
    <message>
        <source>A pasta da Lixeira não pôde ser mostrada.</source>
        <translation>ゴミ箱フォルダーを表示できませんでした。</translation>
    </message>
    <message>
        <source>Instalar atualizações automaticamente</source>
        <translation>アップデートを自動的にインストール</translation>
    </message>
    <message>
        <source>Verificar atualizações agora</source>
        <translation>今すぐアップデートを確認</translation>
    </message>
    <message>
        <source>O Quillbrook procura versões novas ao abrir e a cada hora. Quando há, aparece um aviso com as novidades.</source>
        <translation>Quillbrook は起動時と 1 時間ごとに新しいバージョンを確認します。新しいバージョンがあると、新機能を知らせる通知が表示されます。</translation>
    </message>
    <message>
        <source>Esta versão do Quillbrook não procura atualizações.</source>
        <translation>このバージョンの Quillbrook はアップデートを確認しません。</translation>
    </message>
    <message>
        <source>O anúncio da atualização não indica onde obtê-la.</source>
        <translation>アップデートの告知に入手先が記載されていません。</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Buscar processo ou PID</source>
        <translation>プロセスまたは PID を検索</translation>
    </message>
    <message>
        <source>Quillbrook</source>
        <translation>Quillbrook</translation>
    </message>
    <message>
        <source>A nova versão abre da próxima vez que você abrir o Quillbrook.</source>
        <translation>新しいバージョンは、次に Quillbrook を開いたときに起動します。</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation>%1(&amp;U)</translation>
    </message>
    <message>
        <source>Não foi possível carregar o suporte de rede.</source>
        <translation>ネットワーク機能を読み込めませんでした。</translation>
    </message>
</context>
</TS>
