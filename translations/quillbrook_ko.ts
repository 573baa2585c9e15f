<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="pt_BR">
<context>
    <name>Quillbrook</name>
    <message>
        <source>Pasta de arquivos</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Relevância</source>
        <translation>관련성</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Data de modificação</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Mesa de trabalho</source>
        <translation>데스크</translation>
    </message>
    <message>
        <source>Pasta pessoal</source>
        <translation>홈 폴더</translation>
    </message>
    <message>
        <source>Última pasta aberta</source>
        <translation>마지막으로 연 폴더</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Ícones extra grandes</source>
        <translation>아주 큰 아이콘</translation>
    </message>
    <message>
        <source>Ícones grandes</source>
        <translation>큰 아이콘</translation>
    </message>
    <message>
        <source>Ícones médios</source>
        <translation>보통 아이콘</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>Você não tem permissão para ver o conteúdo da pasta “%1”.</source>
        <translation>“%1” 폴더의 내용을 볼 권한이 없습니다.</translation>
    </message>
    <message>
        <source>A pasta “%1” não existe mais.</source>
        <translation>“%1” 폴더가 더 이상 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a pasta “%1”: %2</source>
        <translation>“%1” 폴더를 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo ZIP.</source>
        <translation>ZIP 압축 파일을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Não foi possível extrair “%1”.</source>
        <translation>“%1”의 압축을 풀 수 없습니다.</translation>
    </message>
    <message>
        <source>O Quillbrook não encontrou “%1”. Verifique o caminho e tente novamente.</source>
        <translation>Quillbrook이 “%1”을(를) 찾을 수 없습니다. 경로를 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Lixeira</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Uso do disco</source>
        <translation>디스크 사용량</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>모니터</translation>
    </message>
    <message>
        <source>Resultados da pesquisa em %1</source>
        <translation>%1의 검색 결과</translation>
    </message>
    <message>
        <source>já existe um item chamado “%1”</source>
        <translation>“%1” 이름의 항목이 이미 있습니다</translation>
    </message>
    <message>
        <source>Não foi possível criar “%1”: %2</source>
        <translation>“%1”을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Não foi possível renomear “%1”: %2</source>
        <translation>“%1”의 이름을 바꿀 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Mover para cá</source>
        <translation>여기로 이동</translation>
    </message>
    <message>
        <source>Para onde tirar “%1” da Lixeira?</source>
        <translation>“%1”을(를) 휴지통에서 꺼내 어디에 둘까요?</translation>
    </message>
    <message>
        <source>Para onde tirar %1 itens da Lixeira?</source>
        <translation>항목 %1개를 휴지통에서 꺼내 어디에 둘까요?</translation>
    </message>
    <message>
        <source>Escolha o app para abrir “%1”</source>
        <translation>“%1”을(를) 열 앱 선택</translation>
    </message>
    <message>
        <source>Permitido</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Negado</source>
        <translation>거부됨</translation>
    </message>
    <message>
        <source>Ainda não pedido</source>
        <translation>아직 요청 안 함</translation>
    </message>
    <message>
        <source>Verificando…</source>
        <translation>확인하는 중…</translation>
    </message>
    <message>
        <source>Área de Trabalho</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Músicas</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Vídeos</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Compactar</source>
        <translation>압축</translation>
    </message>
    <message>
        <source>Extrair</source>
        <translation>압축 풀기</translation>
    </message>
    <message>
        <source>Só o nome</source>
        <translation>이름만</translation>
    </message>
    <message>
        <source>Só a extensão</source>
        <translation>확장자만</translation>
    </message>
    <message>
        <source>Nome e extensão</source>
        <translation>이름과 확장자</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>minúsculas</source>
        <translation>소문자</translation>
    </message>
    <message>
        <source>MAIÚSCULAS</source>
        <translation>대문자</translation>
    </message>
    <message>
        <source>Primeira Letra Maiúscula</source>
        <translation>단어 첫 글자 대문자</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… 외 %1개</translation>
    </message>
    <message>
        <source>O destino “%1” já tem um item chamado:</source>
        <translation>대상 “%1”에 이미 같은 이름의 항목이 있습니다:</translation>
    </message>
    <message>
        <source>O destino “%1” já tem %2 itens com estes nomes:</source>
        <translation>대상 “%1”에 이미 다음 이름의 항목 %2개가 있습니다:</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/초</translation>
    </message>
    <message>
        <source>restam %1</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1분 %2초</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source> - Cópia</source>
        <translation> - 복사본</translation>
    </message>
    <message>
        <source> - Cópia (%1)</source>
        <translation> - 복사본 (%1)</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>%1 실행 취소</translation>
    </message>
    <message>
        <source>Não foi possível apagar “%1”: %2</source>
        <translation>“%1”을(를) 삭제할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Não foi possível esvaziar a Lixeira: %1</source>
        <translation>휴지통을 비울 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Operação cancelada.</source>
        <translation>작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>“%1” é um socket ou um dispositivo, que não pode ser copiado</source>
        <translation>“%1”은(는) 소켓 또는 장치이므로 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>a pasta “%1” aparece dentro de si mesma</source>
        <translation>“%1” 폴더가 자기 자신 안에 들어 있습니다</translation>
    </message>
    <message>
        <source>Não foi possível copiar “%1”: %2</source>
        <translation>“%1”을(를) 복사할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1”: %2</source>
        <translation>“%1”을(를) 이동할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>“%1” foi copiado, mas o original não pôde ser apagado: %2</source>
        <translation>“%1”을(를) 복사했지만 원본을 제거할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Não é possível mover “%1” para dentro de si mesmo.</source>
        <translation>“%1”을(를) 자기 자신 안으로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Não é possível copiar “%1” para dentro de si mesmo.</source>
        <translation>“%1”을(를) 자기 자신 안으로 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1” por ele mesmo.</source>
        <translation>“%1”을(를) 자기 자신으로 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1”, porque ele contém o item que o substituiria.</source>
        <translation>“%1”에 이를 대체할 항목이 들어 있으므로 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>O item substituído “%1” ficou na Lixeira: %2</source>
        <translation>대체된 항목 “%1”은(는) 휴지통에 남아 있습니다: %2</translation>
    </message>
    <message>
        <source>Não foi possível tirar “%1” da Lixeira: %2</source>
        <translation>“%1”을(를) 휴지통에서 꺼낼 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Não foi possível pôr “%1” de volta: já existe um item com esse nome em “%2”.</source>
        <translation>“%1”을(를) 복원할 수 없습니다: “%2”에 같은 이름의 항목이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Movendo “%1” para %2</source>
        <translation>“%1”을(를) %2(으)로 이동하는 중</translation>
    </message>
    <message>
        <source>Copiando “%1” para %2</source>
        <translation>“%1”을(를) %2(으)로 복사하는 중</translation>
    </message>
    <message>
        <source>Movendo “%1” para a Lixeira</source>
        <translation>“%1”을(를) 휴지통으로 이동하는 중</translation>
    </message>
    <message>
        <source>Movendo %1 itens para a Lixeira</source>
        <translation>항목 %1개를 휴지통으로 이동하는 중</translation>
    </message>
    <message>
        <source>%1 de %2 itens</source>
        <translation>항목 %2개 중 %1개</translation>
    </message>
    <message>
        <source>Movendo %1 itens para %2</source>
        <translation>항목 %1개를 %2(으)로 이동하는 중</translation>
    </message>
    <message>
        <source>Copiando %1 itens para %2</source>
        <translation>항목 %1개를 %2(으)로 복사하는 중</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Não foi possível desfazer %1 completamente.</source>
        <translation>%1을(를) 완전히 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>Nenhum navegador está instalado para abrir “%1”.</source>
        <translation>“%1”을(를) 열 웹 브라우저가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Nenhum aplicativo sabe abrir “%1”.</source>
        <translation>“%1”을(를) 열 수 있는 애플리케이션이 없습니다.</translation>
    </message>
    <message>
        <source>Não foi possível abrir “%1”: %2</source>
        <translation>“%1”을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>O aplicativo “%1” não foi encontrado.</source>
        <translation>“%1” 애플리케이션을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode ficar vazio.</source>
        <translation>파일 이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere /</source>
        <translation>파일 이름에 / 문자를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>“%1” não pode ser usado como nome de arquivo.</source>
        <translation>“%1”은(는) 파일 이름으로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere nulo.</source>
        <translation>파일 이름에 널 문자를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>O nome do arquivo é longo demais.</source>
        <translation>파일 이름이 너무 깁니다.</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Não foi possível abrir o terminal.</source>
        <translation>터미널을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Nenhum emulador de terminal foi encontrado.</source>
        <translation>터미널 에뮬레이터를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Não foi possível preparar o terminal: %1</source>
        <translation>터미널을 준비할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>a pasta %1 não pertence ao usuário</source>
        <translation>%1 폴더의 소유자가 이 사용자가 아닙니다</translation>
    </message>
    <message>
        <source>não há pasta de execução do usuário</source>
        <translation>사용자 런타임 폴더가 없습니다</translation>
    </message>
    <message>
        <source>“%1” já está na Lixeira.</source>
        <translation>“%1”은(는) 이미 휴지통에 있습니다.</translation>
    </message>
    <message>
        <source>“%1” faz parte da Lixeira e não pode ir para ela.</source>
        <translation>“%1”은(는) 휴지통의 일부이므로 휴지통으로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>O volume de “%1” não tem uma Lixeira que o Quillbrook possa usar.</source>
        <translation>“%1”의 볼륨에는 Quillbrook이 사용할 수 있는 휴지통이 없습니다.</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1” para a Lixeira: %2</source>
        <translation>“%1”을(를) 휴지통으로 이동할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>; ficou como “%1”</source>
        <translation>; 현재 이름은 “%1”입니다</translation>
    </message>
    <message>
        <source>Fotos e imagens</source>
        <translation>사진 및 이미지</translation>
    </message>
    <message>
        <source>Músicas e áudio</source>
        <translation>음악 및 오디오</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Compactados e instaladores</source>
        <translation>압축 파일 및 설치 프로그램</translation>
    </message>
    <message>
        <source>Desenvolvimento</source>
        <translation>개발</translation>
    </message>
    <message>
        <source>Caches e temporários</source>
        <translation>캐시 및 임시 파일</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Não foi possível analisar “%1”: %2</source>
        <translation>“%1”을(를) 분석할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>“%1” é um volume e não pode ir para a Lixeira.</source>
        <translation>“%1”은(는) 볼륨이므로 휴지통으로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>A pasta pessoal não pode ir para a Lixeira.</source>
        <translation>홈 폴더는 휴지통으로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>“%1” é a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>“%1”은(는) 분석 중인 폴더이므로 휴지통으로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Não há programa para compartilhar os arquivos.</source>
        <translation>파일을 공유할 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>Não foi possível compartilhar: %1</source>
        <translation>공유할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Permita que o Quillbrook veja a Lixeira</source>
        <translation>Quillbrook이 휴지통을 볼 수 있도록 허용</translation>
    </message>
    <message>
        <source>Clique em Permitir para que o Quillbrook leia a Lixeira. Se a pasta da Lixeira estiver com permissões erradas, abra a pasta que a contém e corrija-as.</source>
        <translation>“허용”을 클릭하면 Quillbrook이 휴지통을 읽을 수 있습니다. 휴지통 폴더의 권한이 잘못되어 있으면 그 폴더가 들어 있는 폴더를 열어 권한을 고치십시오.</translation>
    </message>
    <message>
        <source>Permitir</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Abrir a pasta da Lixeira…</source>
        <translation>휴지통 폴더 열기…</translation>
    </message>
    <message>
        <source>Para ver a Lixeira, o Quillbrook precisa de permissão</source>
        <translation>휴지통을 보려면 Quillbrook에 권한이 필요합니다</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta pasta</source>
        <translation>이 폴더를 열 수 없습니다</translation>
    </message>
    <message>
        <source>As permissões desta pasta não deixam sua conta ver o que ela contém. Quem é dono dela (ou o administrador do sistema) pode liberar o acesso.</source>
        <translation>이 폴더의 권한 때문에 사용자 계정으로 내용을 볼 수 없습니다. 폴더 소유자(또는 시스템 관리자)가 접근 권한을 줄 수 있습니다.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira…</source>
        <translation>휴지통 비우기…</translation>
    </message>
    <message>
        <source>Pesquisando…</source>
        <translation>검색하는 중…</translation>
    </message>
    <message>
        <source>A Lixeira está vazia.</source>
        <translation>휴지통이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Esta pasta está vazia.</source>
        <translation>이 폴더는 비어 있습니다.</translation>
    </message>
    <message>
        <source>Nenhum item corresponde à pesquisa.</source>
        <translation>검색과 일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Verifique a ortografia ou tente outros filtros.</source>
        <translation>철자를 확인하거나 다른 필터를 사용해 보십시오.</translation>
    </message>
    <message>
        <source>Tente ativar “Todas as subpastas” em Opções de pesquisa.</source>
        <translation>검색 옵션에서 “모든 하위 폴더”를 켜 보십시오.</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Nova pasta</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Documento de texto</source>
        <translation>텍스트 문서</translation>
    </message>
    <message>
        <source>Novo Documento de Texto</source>
        <translation>새 텍스트 문서</translation>
    </message>
    <message>
        <source>Copiar caminho</source>
        <translation>경로 복사</translation>
    </message>
    <message>
        <source>Abrir no Terminal</source>
        <translation>터미널에서 열기</translation>
    </message>
    <message>
        <source>Analisar uso do disco desta pasta</source>
        <translation>이 폴더의 디스크 사용량 분석</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Mostrar na pasta</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Tirar da Lixeira…</source>
        <translation>휴지통에서 복원…</translation>
    </message>
    <message>
        <source>Abrir em nova aba</source>
        <translation>새 탭에서 열기</translation>
    </message>
    <message>
        <source>Analisar uso do disco</source>
        <translation>디스크 사용량 분석</translation>
    </message>
    <message>
        <source>Abrir local do arquivo</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>Abrir no visualizador</source>
        <translation>뷰어에서 열기</translation>
    </message>
    <message>
        <source>Abrir com</source>
        <translation>연결 프로그램</translation>
    </message>
    <message>
        <source>Visualização Rápida</source>
        <translation>빠른 보기</translation>
    </message>
    <message>
        <source>Desafixar do Acesso rápido</source>
        <translation>빠른 액세스에서 고정 해제</translation>
    </message>
    <message>
        <source>Fixar no Acesso rápido</source>
        <translation>빠른 액세스에 고정</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Renomear %1 itens…</source>
        <translation>항목 %1개 이름 바꾸기…</translation>
    </message>
    <message>
        <source>Remover dos Favoritos</source>
        <translation>즐겨찾기에서 제거</translation>
    </message>
    <message>
        <source>Adicionar aos Favoritos</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Compartilhar</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Compactar para arquivo ZIP</source>
        <translation>ZIP 파일로 압축</translation>
    </message>
    <message>
        <source>Extrair tudo</source>
        <translation>모두 압축 풀기</translation>
    </message>
    <message>
        <source>%1 (padrão)</source>
        <translation>%1 (기본값)</translation>
    </message>
    <message>
        <source>Outro…</source>
        <translation>기타…</translation>
    </message>
    <message>
        <source>Escolha o aplicativo para abrir “%1”:</source>
        <translation>“%1”을(를) 열 애플리케이션을 선택하십시오:</translation>
    </message>
    <message>
        <source>o app</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Não foi possível encerrar “%1”.</source>
        <translation>“%1”을(를) 종료할 수 없습니다.</translation>
    </message>
    <message>
        <source>Este processo pertence a outro usuário ou ao sistema, e o Quillbrook não tem permissão para encerrá-lo.</source>
        <translation>이 프로세스는 다른 사용자나 시스템에 속해 있어 Quillbrook이 종료할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Não foi possível encerrar o processo %1: %2.</source>
        <translation>프로세스 %1을(를) 종료할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>“%1” contém a pasta pessoal ou a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>“%1”에 홈 폴더나 분석 중인 폴더가 들어 있으므로 휴지통으로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Não há espaço livre suficiente para extrair “%1”.</source>
        <translation>“%1”의 압축을 풀 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>“%1” não é um arquivo comum. O Quillbrook começou com as configurações padrão.</source>
        <translation>“%1”은(는) 일반 파일이 아닙니다. Quillbrook이 기본 설정으로 시작했습니다.</translation>
    </message>
    <message>
        <source>Não foi possível ler as configurações. O arquivo antigo foi guardado como “%1”.</source>
        <translation>설정을 읽을 수 없습니다. 이전 파일은 “%1”(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>Crítica</source>
        <translation>위험</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Tamanho atual</source>
        <translation>현재 크기</translation>
    </message>
    <message>
        <source>Em uso</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>여유 공간</translation>
    </message>
    <message>
        <source>Criptografado</source>
        <translation>암호화됨</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Onde fica</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Pressão de memória</source>
        <translation>메모리 압력</translation>
    </message>
    <message>
        <source>Lido desde que ligou</source>
        <translation>시작 후 읽은 양</translation>
    </message>
    <message>
        <source>Gravado desde que ligou</source>
        <translation>시작 후 쓴 양</translation>
    </message>
    <message>
        <source>Ligado há</source>
        <translation>가동 시간</translation>
    </message>
    <message>
        <source>Disco %1</source>
        <translation>디스크 %1</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>펌웨어</translation>
    </message>
    <message>
        <source>Ativado</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Link PCIe</source>
        <translation>PCIe 링크</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>제조사</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>SSD (estado sólido)</source>
        <translation>SSD (솔리드 스테이트)</translation>
    </message>
    <message>
        <source>HD (disco rígido)</source>
        <translation>HDD (하드 디스크)</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>장착 위치</translation>
    </message>
    <message>
        <source>Externo</source>
        <translation>외장</translation>
    </message>
    <message>
        <source>Interno</source>
        <translation>내장</translation>
    </message>
    <message>
        <source>Saúde (SMART)</source>
        <translation>상태 (SMART)</translation>
    </message>
    <message>
        <source>Tamanho físico</source>
        <translation>물리적 크기</translation>
    </message>
    <message>
        <source>Tamanho do bloco</source>
        <translation>블록 크기</translation>
    </message>
    <message>
        <source>Removível</source>
        <translation>이동식</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>식별자</translation>
    </message>
    <message>
        <source>Cartão de memória (SD/MMC)</source>
        <translation>메모리 카드 (SD/MMC)</translation>
    </message>
    <message>
        <source>Virtio (máquina virtual)</source>
        <translation>Virtio (가상 머신)</translation>
    </message>
    <message>
        <source>Imagem de disco</source>
        <translation>디스크 이미지</translation>
    </message>
    <message>
        <source>OK — verificado</source>
        <translation>정상 — 검증됨</translation>
    </message>
    <message>
        <source>⚠️ Falhando — faça backup agora</source>
        <translation>⚠️ 고장 징후 — 지금 백업하십시오</translation>
    </message>
    <message>
        <source>Não informado por este disco</source>
        <translation>이 디스크에서 보고하지 않음</translation>
    </message>
    <message>
        <source>EFI (inicialização)</source>
        <translation>EFI (부팅)</translation>
    </message>
    <message>
        <source>Windows (NTFS/exFAT/FAT)</source>
        <translation>Windows (NTFS/exFAT/FAT)</translation>
    </message>
    <message>
        <source>Sistema (Linux)</source>
        <translation>시스템 (Linux)</translation>
    </message>
    <message>
        <source>Dados (seus arquivos e apps)</source>
        <translation>데이터 (파일 및 앱)</translation>
    </message>
    <message>
        <source>Pré-inicialização</source>
        <translation>사전 부팅</translation>
    </message>
    <message>
        <source>Memória virtual (swap)</source>
        <translation>가상 메모리 (스왑)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Montado em</source>
        <translation>마운트 위치</translation>
    </message>
    <message>
        <source>Sistema de arquivos</source>
        <translation>파일 시스템</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>용량</translation>
    </message>
    <message>
        <source>Usado</source>
        <translation>사용됨</translation>
    </message>
    <message>
        <source>Criptografia</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>Ativada</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>보호</translation>
    </message>
    <message>
        <source>Somente leitura</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1일 %2시간</translation>
    </message>
    <message>
        <source>“%1” será apagado para sempre. Não dá para desfazer.</source>
        <translation>“%1”이(가) 영구적으로 삭제됩니다. 이 작업은 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 itens serão apagados para sempre. Não dá para desfazer.</source>
        <translation>항목 %1개가 영구적으로 삭제됩니다. 이 작업은 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>“%1” vai para a Lixeira.</source>
        <translation>“%1”이(가) 휴지통으로 이동됩니다.</translation>
    </message>
    <message>
        <source>%1 itens vão para a Lixeira.</source>
        <translation>항목 %1개가 휴지통으로 이동됩니다.</translation>
    </message>
    <message>
        <source>%1

Os arquivos substituídos vão para a Lixeira.</source>
        <translation>%1

대체된 파일은 휴지통으로 이동됩니다.</translation>
    </message>
    <message>
        <source>Permissões do Quillbrook</source>
        <translation>Quillbrook 권한</translation>
    </message>
    <message>
        <source>Sobre o Quillbrook</source>
        <translation>Quillbrook 정보</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Este computador</source>
        <translation>이 컴퓨터</translation>
    </message>
    <message>
        <source>Acesso rápido</source>
        <translation>빠른 액세스</translation>
    </message>
    <message>
        <source>Detalhes do disco…</source>
        <translation>디스크 세부 정보…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Substituir ou ignorar arquivos</source>
        <translation>파일 바꾸기 또는 건너뛰기</translation>
    </message>
    <message>
        <source>Substituir os arquivos no destino</source>
        <translation>대상의 파일 바꾸기</translation>
    </message>
    <message>
        <source>Ignorar estes arquivos</source>
        <translation>이 파일 건너뛰기</translation>
    </message>
    <message>
        <source>Manter ambos (renomear os novos)</source>
        <translation>둘 다 유지 (새 파일 이름 바꾸기)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Esvaziar a Lixeira?</source>
        <translation>휴지통을 비울까요?</translation>
    </message>
    <message>
        <source>Todos os itens da Lixeira serão apagados para sempre. Não dá para desfazer.</source>
        <translation>휴지통의 모든 항목이 영구적으로 삭제됩니다. 이 작업은 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira</source>
        <translation>휴지통 비우기</translation>
    </message>
    <message>
        <source>Excluir permanentemente?</source>
        <translation>영구적으로 삭제할까요?</translation>
    </message>
    <message>
        <source>Excluir permanentemente</source>
        <translation>영구 삭제</translation>
    </message>
    <message>
        <source>Mover para a Lixeira?</source>
        <translation>휴지통으로 이동할까요?</translation>
    </message>
    <message>
        <source>Mover para a Lixeira</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Nova aba</source>
        <translation>새 탭</translation>
    </message>
    <message>
        <source>Duplicar aba</source>
        <translation>탭 복제</translation>
    </message>
    <message>
        <source>Fechar aba</source>
        <translation>탭 닫기</translation>
    </message>
    <message>
        <source>Fechar outras abas</source>
        <translation>다른 탭 닫기</translation>
    </message>
    <message>
        <source>Conectar a servidor…</source>
        <translation>서버에 연결…</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Abrir a barra de menus</source>
        <translation>메뉴 모음 열기</translation>
    </message>
    <message>
        <source>Abrir o menu de contexto</source>
        <translation>상황에 맞는 메뉴 열기</translation>
    </message>
    <message>
        <source>%1 (sem contar pastas)</source>
        <translation>%1 (폴더 제외)</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Criado</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Tela cheia</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Não foi possível reproduzir este arquivo.</source>
        <translation>이 파일을 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Fechar o visualizador (Esc)</source>
        <translation>뷰어 닫기 (Esc)</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Diminuir zoom (−)</source>
        <translation>축소 (−)</translation>
    </message>
    <message>
        <source>Ajustar à janela (0)</source>
        <translation>창에 맞추기 (0)</translation>
    </message>
    <message>
        <source>Aumentar zoom (+)</source>
        <translation>확대 (+)</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar miniaturas</source>
        <translation>미리 보기 그림 표시/숨기기</translation>
    </message>
    <message>
        <source>Abrir no app padrão</source>
        <translation>기본 앱에서 열기</translation>
    </message>
    <message>
        <source>Excluir (vai para a Lixeira)</source>
        <translation>삭제 (휴지통으로 이동)</translation>
    </message>
    <message>
        <source>Selecione um arquivo para visualizar.</source>
        <translation>미리 볼 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>%1 itens selecionados</source>
        <translation>항목 %1개 선택됨</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta imagem</source>
        <translation>이 이미지를 열 수 없습니다</translation>
    </message>
    <message>
        <source>Expressão regular inválida</source>
        <translation>잘못된 정규식</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>잘못된 이름</translation>
    </message>
    <message>
        <source>Nome repetido</source>
        <translation>중복된 이름</translation>
    </message>
    <message>
        <source>Já existe na pasta</source>
        <translation>폴더에 이미 있음</translation>
    </message>
    <message>
        <source>Renomear %1 itens</source>
        <translation>항목 %1개 이름 바꾸기</translation>
    </message>
    <message>
        <source>Resolva os conflitos em vermelho para continuar.</source>
        <translation>계속하려면 빨간색으로 표시된 충돌을 해결하십시오.</translation>
    </message>
    <message>
        <source>%1 de %2 itens serão renomeados. Dá para desfazer com Ctrl+Z.</source>
        <translation>항목 %2개 중 %1개의 이름이 바뀝니다. Ctrl+Z로 실행 취소할 수 있습니다.</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>계산하는 중…</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) …</source>
        <translation>%1 (%2바이트) …</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2바이트)</translation>
    </message>
    <message>
        <source>%1 arquivo(s), %2 pasta(s)</source>
        <translation>파일 %1개, 폴더 %2개</translation>
    </message>
    <message>
        <source>Abre com</source>
        <translation>연결 프로그램</translation>
    </message>
    <message>
        <source>Contém</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>Criado em</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Modificado em</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Acessado em</source>
        <translation>액세스한 날짜</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>특성</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>잠김</translation>
    </message>
    <message>
        <source>Prévia</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Numerar em sequência</source>
        <translation>일련번호 붙이기</translation>
    </message>
    <message>
        <source>ex.: Férias 2026</source>
        <translation>예: 휴가 2026</translation>
    </message>
    <message>
        <source>Nome base</source>
        <translation>기본 이름</translation>
    </message>
    <message>
        <source>Começar em %1</source>
        <translation>%1부터 시작</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>찾을 내용</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>바꿀 내용</translation>
    </message>
    <message>
        <source>Expressão regular</source>
        <translation>정규식</translation>
    </message>
    <message>
        <source>Diferenciar maiúsculas</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <source>Aplicar a</source>
        <translation>적용 대상</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>접두사</translation>
    </message>
    <message>
        <source>Sufixo</source>
        <translation>접미사</translation>
    </message>
    <message>
        <source>Maiúsculas</source>
        <translation>대/소문자</translation>
    </message>
    <message>
        <source>Dígitos: %1  (ex.: %2)</source>
        <translation>자릿수: %1  (예: %2)</translation>
    </message>
    <message>
        <source>Discos</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Recentes</source>
        <translation>최근 항목</translation>
    </message>
    <message>
        <source>Nova seção</source>
        <translation>새 섹션</translation>
    </message>
    <message>
        <source>Mais de um item aparece como “%1”. Abra-o pela lista de arquivos.</source>
        <translation>“%1”(으)로 표시되는 항목이 두 개 이상입니다. 파일 목록에서 여십시오.</translation>
    </message>
    <message>
        <source>Resultados da pesquisa</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Pesquisar em %1</source>
        <translation>%1에서 검색</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>순서</translation>
    </message>
    <message>
        <source>Crescente</source>
        <translation>오름차순</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>내림차순</translation>
    </message>
    <message>
        <source>Itens ocultos</source>
        <translation>숨김 항목</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no Quillbrook</source>
        <translation>Quillbrook에서 사진 및 비디오 열기</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Limpar seleção</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Abrir o Monitor</source>
        <translation>모니터 열기</translation>
    </message>
    <message>
        <source>Todas as subpastas</source>
        <translation>모든 하위 폴더</translation>
    </message>
    <message>
        <source>Conteúdo dos arquivos</source>
        <translation>파일 내용</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Ontem</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Esta semana</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>Semana passada</source>
        <translation>지난주</translation>
    </message>
    <message>
        <source>Este mês</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>Mês passado</source>
        <translation>지난달</translation>
    </message>
    <message>
        <source>Este ano</source>
        <translation>올해</translation>
    </message>
    <message>
        <source>Ano passado</source>
        <translation>작년</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Arquivo compactado</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Código-fonte</source>
        <translation>소스 코드</translation>
    </message>
    <message>
        <source>Vazio (0 KB)</source>
        <translation>비어 있음 (0 KB)</translation>
    </message>
    <message>
        <source>Minúsculo (0 – 16 KB)</source>
        <translation>아주 작음 (0 – 16 KB)</translation>
    </message>
    <message>
        <source>Pequeno (16 KB – 1 MB)</source>
        <translation>작음 (16 KB – 1 MB)</translation>
    </message>
    <message>
        <source>Médio (1 – 128 MB)</source>
        <translation>보통 (1 – 128 MB)</translation>
    </message>
    <message>
        <source>Grande (128 MB – 1 GB)</source>
        <translation>큼 (128 MB – 1 GB)</translation>
    </message>
    <message>
        <source>Enorme (1 – 4 GB)</source>
        <translation>아주 큼 (1 – 4 GB)</translation>
    </message>
    <message>
        <source>Gigantesco (&gt; 4 GB)</source>
        <translation>거대함 (&gt; 4 GB)</translation>
    </message>
    <message>
        <source>Como pesquisar</source>
        <translation>검색 방법</translation>
    </message>
    <message>
        <source>Velna — nome contém, sem diferenciar maiúsculas</source>
        <translation>Velna — 이름에 포함 (대/소문자 무시)</translation>
    </message>
    <message>
        <source>&quot;Velna&quot; — exatamente assim</source>
        <translation>&quot;Velna&quot; — 정확히 일치</translation>
    </message>
    <message>
        <source>.pfx  ou  *.pfx — por extensão</source>
        <translation>.pfx  또는  *.pfx — 확장자로</translation>
    </message>
    <message>
        <source>rel*2026  foto?.jpg — curingas</source>
        <translation>rep*2026  photo?.jpg — 와일드카드</translation>
    </message>
    <message>
        <source>contrato OR proposta — um ou outro</source>
        <translation>contract OR proposal — 둘 중 하나</translation>
    </message>
    <message>
        <source>contrato -rascunho — excluir palavra</source>
        <translation>contract -draft — 단어 제외</translation>
    </message>
    <message>
        <source>nome:  conteúdo:  ext:  tipo:  data:  tamanho:</source>
        <translation>name:  content:  ext:  type:  date:  size:</translation>
    </message>
    <message>
        <source>Parar pesquisa</source>
        <translation>검색 중지</translation>
    </message>
    <message>
        <source>Fechar pesquisa</source>
        <translation>검색 닫기</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>항목 %1개</translation>
    </message>
    <message>
        <source>%1 itens</source>
        <translation>항목 %1개</translation>
    </message>
    <message>
        <source>%1 (limite atingido)</source>
        <translation>%1 (한도 도달)</translation>
    </message>
    <message>
        <source>Pesquisando em %1 e subpastas…</source>
        <translation>%1 및 하위 폴더에서 검색하는 중…</translation>
    </message>
    <message>
        <source>%1 item selecionado</source>
        <translation>항목 %1개 선택됨</translation>
    </message>
    <message>
        <source>Pesquisa nesta pasta e em todas as subpastas, pelo nome e pelo conteúdo. Filtros: tipo:pdf  ext:docx  data:hoje  tamanho:&gt;10MB  -excluir</source>
        <translation>이 폴더와 모든 하위 폴더에서 이름과 내용으로 검색합니다. 필터: type:pdf  ext:docx  date:today  size:&gt;10MB  -exclude</translation>
    </message>
    <message>
        <source>Limpar pesquisa (Esc)</source>
        <translation>검색 지우기 (Esc)</translation>
    </message>
    <message>
        <source>Classificar</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Ver mais</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Opções de pesquisa</source>
        <translation>검색 옵션</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar o painel de detalhes e visualização</source>
        <translation>세부 정보 및 미리 보기 창 표시/숨기기</translation>
    </message>
    <message>
        <source>O servidor foi conectado, mas não tem uma pasta local para abrir.</source>
        <translation>서버에 연결했지만 열 수 있는 로컬 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Endereço inválido. Use, por exemplo, %1</source>
        <translation>잘못된 주소입니다. 예: %1</translation>
    </message>
    <message>
        <source>Conectar a servidor</source>
        <translation>서버에 연결</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Exemplos: %1</source>
        <translation>예: %1</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Senha do servidor</source>
        <translation>서버 암호</translation>
    </message>
    <message>
        <source>Conectar como convidado</source>
        <translation>게스트로 연결</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Domínio</source>
        <translation>도메인</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Esquecer a senha imediatamente</source>
        <translation>암호를 즉시 잊기</translation>
    </message>
    <message>
        <source>Lembrar a senha até encerrar a sessão</source>
        <translation>로그아웃할 때까지 암호 기억</translation>
    </message>
    <message>
        <source>Lembrar a senha para sempre</source>
        <translation>암호를 영구적으로 기억</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações em “%1”.</source>
        <translation>“%1”에 설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Subir um nível</source>
        <translation>한 단계 위로</translation>
    </message>
    <message>
        <source>Editar caminho</source>
        <translation>경로 편집</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — com vários itens selecionados, renomeia todos de uma vez</source>
        <translation>%1 — 여러 항목을 선택하면 한 번에 모두 이름을 바꿉니다</translation>
    </message>
    <message>
        <source>há um ponto de montagem em “%1”</source>
        <translation>“%1”에 마운트 지점이 있습니다</translation>
    </message>
    <message>
        <source>%1, novo nome: %2</source>
        <translation>%1, 새 이름: %2</translation>
    </message>
    <message>
        <source>smb://servidor/pasta</source>
        <translation>smb://server/folder</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>미리 보기 그림</translation>
    </message>
    <message>
        <source>smb://192.168.1.20/compartilhado (Windows/NAS) · afp://servidor.local · nfs://servidor/exportacao · https://webdav.example.com/arquivos</source>
        <translation>smb://192.168.1.20/shared (Windows/NAS) · afp://server.local · nfs://server/export · https://webdav.example.com/files</translation>
    </message>
    <message>
        <source>Barra lateral</source>
        <translation>사이드바</translation>
    </message>
    <message>
        <source>Abas</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>Item anterior</source>
        <translation>이전 항목</translation>
    </message>
    <message>
        <source>Próximo item</source>
        <translation>다음 항목</translation>
    </message>
    <message>
        <source>Carregando imagem</source>
        <translation>이미지를 불러오는 중</translation>
    </message>
    <message>
        <source>Solte para adicionar à Mesa de trabalho</source>
        <translation>놓아서 데스크에 추가</translation>
    </message>
    <message>
        <source>Pastas → Acesso rápido · Apps → Apps · Arquivos → Favoritos</source>
        <translation>폴더 → 빠른 액세스 · 앱 → 앱 · 파일 → 즐겨찾기</translation>
    </message>
    <message>
        <source>Boa noite</source>
        <translation>좋은 저녁입니다</translation>
    </message>
    <message>
        <source>Bom dia</source>
        <translation>좋은 아침입니다</translation>
    </message>
    <message>
        <source>Boa tarde</source>
        <translation>좋은 오후입니다</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolagem</source>
        <translation>스크롤</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Ver todas as seções numa rolagem ou uma seção por aba</source>
        <translation>모든 섹션을 한 번에 스크롤하거나 탭마다 섹션 하나씩 보기</translation>
    </message>
    <message>
        <source>Crie uma seção sua e arraste arquivos, pastas e apps para ela</source>
        <translation>나만의 섹션을 만들고 파일, 폴더, 앱을 끌어다 놓으십시오</translation>
    </message>
    <message>
        <source>Clique duplo para renomear · arraste para reordenar · solte itens aqui</source>
        <translation>두 번 클릭하여 이름 바꾸기 · 끌어서 순서 변경 · 여기에 항목 놓기</translation>
    </message>
    <message>
        <source>Todas as seções</source>
        <translation>모든 섹션</translation>
    </message>
    <message>
        <source>Renomear seção</source>
        <translation>섹션 이름 바꾸기</translation>
    </message>
    <message>
        <source>Nova seção depois desta</source>
        <translation>이 섹션 뒤에 새 섹션</translation>
    </message>
    <message>
        <source>Excluir seção</source>
        <translation>섹션 삭제</translation>
    </message>
    <message>
        <source>Seções</source>
        <translation>섹션</translation>
    </message>
    <message>
        <source>Tudo</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Nome da seção</source>
        <translation>섹션 이름</translation>
    </message>
    <message>
        <source>Arraste para mudar a ordem das seções</source>
        <translation>끌어서 섹션 순서 변경</translation>
    </message>
    <message>
        <source>Clique duplo para renomear</source>
        <translation>두 번 클릭하여 이름 바꾸기</translation>
    </message>
    <message>
        <source>Voltar ao nome original (%1)</source>
        <translation>원래 이름으로 되돌리기 (%1)</translation>
    </message>
    <message>
        <source>Nova seção abaixo</source>
        <translation>아래에 새 섹션</translation>
    </message>
    <message>
        <source>Excluir seção…</source>
        <translation>섹션 삭제…</translation>
    </message>
    <message>
        <source>Excluir a seção “%1”?</source>
        <translation>“%1” 섹션을 삭제할까요?</translation>
    </message>
    <message>
        <source>Analisar…</source>
        <translation>분석…</translation>
    </message>
    <message>
        <source>Analisar novamente</source>
        <translation>다시 분석</translation>
    </message>
    <message>
        <source>Analisado %1</source>
        <translation>분석: %1</translation>
    </message>
    <message>
        <source>Analisar este disco</source>
        <translation>이 디스크 분석</translation>
    </message>
    <message>
        <source>Pasta atual (%1)</source>
        <translation>현재 폴더 (%1)</translation>
    </message>
    <message>
        <source>Disco inteiro: %1</source>
        <translation>디스크 전체: %1</translation>
    </message>
    <message>
        <source>Escolher pasta…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Escolher pasta</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Analisar</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Mover %1 itens para a Lixeira</source>
        <translation>항목 %1개를 휴지통으로 이동</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 (%2) vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1(%2)이(가) 휴지통으로 이동됩니다. 공간은 휴지통을 비워야 실제로 확보됩니다. Ctrl+Z로 실행 취소할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1이(가) 휴지통으로 이동됩니다. 공간은 휴지통을 비워야 실제로 확보됩니다. Ctrl+Z로 실행 취소할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>o disco inteiro</source>
        <translation>디스크 전체</translation>
    </message>
    <message>
        <source>agora</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>há %1 minuto</source>
        <translation>%1분 전</translation>
    </message>
    <message>
        <source>há %1 minutos</source>
        <translation>%1분 전</translation>
    </message>
    <message>
        <source>há %1 hora</source>
        <translation>%1시간 전</translation>
    </message>
    <message>
        <source>há %1 horas</source>
        <translation>%1시간 전</translation>
    </message>
    <message>
        <source>ontem</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>há %1 dia</source>
        <translation>%1일 전</translation>
    </message>
    <message>
        <source>há %1 dias</source>
        <translation>%1일 전</translation>
    </message>
    <message>
        <source>há %1 semana</source>
        <translation>%1주 전</translation>
    </message>
    <message>
        <source>há %1 semanas</source>
        <translation>%1주 전</translation>
    </message>
    <message>
        <source>há %1 mês</source>
        <translation>%1개월 전</translation>
    </message>
    <message>
        <source>há %1 meses</source>
        <translation>%1개월 전</translation>
    </message>
    <message>
        <source>há %1 ano</source>
        <translation>%1년 전</translation>
    </message>
    <message>
        <source>há %1 anos</source>
        <translation>%1년 전</translation>
    </message>
    <message>
        <source>Outros itens menores (%1 arquivos)</source>
        <translation>기타 작은 항목 (파일 %1개)</translation>
    </message>
    <message>
        <source>%1 arq.</source>
        <translation>파일 %1개</translation>
    </message>
    <message>
        <source>Por tipo</source>
        <translation>종류별</translation>
    </message>
    <message>
        <source>Gráfico por tipo</source>
        <translation>종류별 차트</translation>
    </message>
    <message>
        <source>no total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Descubra o que ocupa espaço</source>
        <translation>무엇이 공간을 차지하는지 알아보기</translation>
    </message>
    <message>
        <source>Escolha um disco acima ou uma pasta em “Analisar…”.</source>
        <translation>위에서 디스크를 선택하거나 “분석…”에서 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Analisar a pasta pessoal</source>
        <translation>홈 폴더 분석</translation>
    </message>
    <message>
        <source>Análise em %1 s. Tamanhos = espaço ocupado no disco.</source>
        <translation>%1초 만에 분석했습니다. 크기 = 디스크에서 차지하는 공간.</translation>
    </message>
    <message>
        <source>Itens da pasta</source>
        <translation>폴더 항목</translation>
    </message>
    <message>
        <source>%1 — %2 arquivos</source>
        <translation>%1 — 파일 %2개</translation>
    </message>
    <message>
        <source>Mostrar a pasta em nova aba</source>
        <translation>새 탭에서 폴더 보기</translation>
    </message>
    <message>
        <source>Mover para a Lixeira…</source>
        <translation>휴지통으로 이동…</translation>
    </message>
    <message>
        <source>Maiores arquivos</source>
        <translation>가장 큰 파일</translation>
    </message>
    <message>
        <source>Mostrar menos</source>
        <translation>간단히 보기</translation>
    </message>
    <message>
        <source>Mostrar mais</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>%1 arquivos — %2</source>
        <translation>파일 %1개 — %2</translation>
    </message>
    <message>
        <source>Analisando %1…</source>
        <translation>%1 분석하는 중…</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Atualizando a análise… %1</source>
        <translation>분석을 업데이트하는 중… %1</translation>
    </message>
    <message>
        <source>Mover para a Lixeira (Ctrl+Delete)</source>
        <translation>휴지통으로 이동 (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Limpar seleção (Esc)</source>
        <translation>선택 해제 (Esc)</translation>
    </message>
    <message>
        <source>%1 pasta(s) do sistema ou de outros usuários não puderam ser lidas por falta de permissão e não entram nos totais.</source>
        <translation>시스템 또는 다른 사용자의 폴더 %1개는 권한이 없어 읽을 수 없으므로 합계에 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>Ver quais pastas</source>
        <translation>해당 폴더 보기</translation>
    </message>
    <message>
        <source>Clique para analisar o disco inteiro</source>
        <translation>디스크 전체를 분석하려면 클릭하십시오</translation>
    </message>
    <message>
        <source>Detalhes do disco: marca, modelo, saúde, partições e swap</source>
        <translation>디스크 세부 정보: 제조사, 모델, 상태, 파티션 및 스왑</translation>
    </message>
    <message>
        <source>%1 livres de %2</source>
        <translation>%2 중 %1 사용 가능</translation>
    </message>
    <message>
        <source>Arraste arquivos para cá para tê-los sempre à mão.</source>
        <translation>자주 쓰는 파일을 여기로 끌어다 놓으십시오.</translation>
    </message>
    <message>
        <source>Os arquivos que você abrir aparecerão aqui.</source>
        <translation>여는 파일이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Livre no contêiner: %1</source>
        <translation>컨테이너의 여유 공간: %1</translation>
    </message>
    <message>
        <source>Arquivos de swap (%1, %2)</source>
        <translation>스왑 파일 (%1, %2)</translation>
    </message>
    <message>
        <source>Disco físico</source>
        <translation>물리 디스크</translation>
    </message>
    <message>
        <source>Partições — %1</source>
        <translation>파티션 — %1</translation>
    </message>
    <message>
        <source>Swap (memória virtual)</source>
        <translation>스왑 (가상 메모리)</translation>
    </message>
    <message>
        <source>Atividade</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>Detalhes do disco</source>
        <translation>디스크 세부 정보</translation>
    </message>
    <message>
        <source>Lendo informações do disco…</source>
        <translation>디스크 정보를 읽는 중…</translation>
    </message>
    <message>
        <source>&amp;Refazer</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Nova janela</source>
        <translation>새 창(&amp;N)</translation>
    </message>
    <message>
        <source>Nova &amp;aba</source>
        <translation>새 탭(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Fechar aba</source>
        <translation>탭 닫기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Próxima aba</source>
        <translation>다음 탭(&amp;X)</translation>
    </message>
    <message>
        <source>Aba an&amp;terior</source>
        <translation>이전 탭(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Conectar a servidor…</source>
        <translation>서버에 연결(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Configurações…</source>
        <translation>설정(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Permissões do Quillbrook…</source>
        <translation>Quillbrook 권한(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Site do Quillbrook</source>
        <translation>Quillbrook 웹사이트(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Verificar atualizações…</source>
        <translation>업데이트 확인(&amp;U)…</translation>
    </message>
    <message>
        <source>S&amp;obre o Quillbrook</source>
        <translation>Quillbrook 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Só a seção sai da Mesa de trabalho. Os arquivos, pastas e apps continuam onde estão.</source>
        <translation>데스크에서 섹션만 제거됩니다. 파일, 폴더, 앱은 원래 위치에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção.</source>
        <translation>파일, 폴더 또는 앱을 여기로 끌어다 놓으십시오 — 어디에서든, 다른 섹션에서든.</translation>
    </message>
    <message>
        <source>Detalhes do disco — %1</source>
        <translation>디스크 세부 정보 — %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Uso total</source>
        <translation>전체 사용률</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Ocioso</source>
        <translation>유휴</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>프로세스</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>스레드</translation>
    </message>
    <message>
        <source>Processos e threads aparecem depois de abrir a aba Processos uma vez.</source>
        <translation>프로세스와 스레드는 프로세스 탭을 한 번 연 후에 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 núcleos — uso nos últimos 90 segundos</source>
        <translation>코어 %1개 — 최근 90초 동안의 사용률</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Conectada</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Comprimida</source>
        <translation>압축됨</translation>
    </message>
    <message>
        <source>Arquivos em cache</source>
        <translation>캐시된 파일</translation>
    </message>
    <message>
        <source>Swap usado</source>
        <translation>사용된 스왑</translation>
    </message>
    <message>
        <source>A memória está apertada: o sistema está comprimindo e usando o disco (swap). Feche apps que não está usando — veja quem mais consome na aba Processos, ordenando por Memória.</source>
        <translation>메모리가 부족합니다: 시스템이 메모리를 압축하고 디스크(스왑)를 사용하고 있습니다. 사용하지 않는 앱을 종료하십시오 — 프로세스 탭에서 메모리 순으로 정렬하면 무엇이 가장 많이 쓰는지 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 em uso de %2</source>
        <translation>%2 중 %1 사용 중</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>Leitura e gravação de todos os discos</source>
        <translation>모든 디스크의 읽기 및 쓰기</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>읽기</translation>
    </message>
    <message>
        <source>Gravação</source>
        <translation>쓰기</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>공간</translation>
    </message>
    <message>
        <source>Ver o que ocupa espaço</source>
        <translation>무엇이 공간을 차지하는지 보기</translation>
    </message>
    <message>
        <source>Rede</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Todas as conexões (Wi-Fi, cabo, VPN)</source>
        <translation>모든 연결 (Wi-Fi, 유선, VPN)</translation>
    </message>
    <message>
        <source>Recebido</source>
        <translation>받음</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>보냄</translation>
    </message>
    <message>
        <source>Recebendo ↓</source>
        <translation>받는 중 ↓</translation>
    </message>
    <message>
        <source>Enviando ↑</source>
        <translation>보내는 중 ↑</translation>
    </message>
    <message>
        <source>Conectada (sistema)</source>
        <translation>고정 (시스템)</translation>
    </message>
    <message>
        <source>Desempenho</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Ligado há %1</source>
        <translation>가동 시간 %1</translation>
    </message>
    <message>
        <source>%1 núcleos</source>
        <translation>코어 %1개</translation>
    </message>
    <message>
        <source>L %1 · G %2</source>
        <translation>읽기 %1 · 쓰기 %2</translation>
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
        <translation>내 프로세스</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>“%1” não é um aplicativo confiável e não abre arquivos.</source>
        <translation>“%1”은(는) 신뢰할 수 있는 애플리케이션이 아니므로 파일을 열지 않습니다.</translation>
    </message>
    <message>
        <source>em %1 minuto</source>
        <translation>%1분 후</translation>
    </message>
    <message>
        <source>em %1 minutos</source>
        <translation>%1분 후</translation>
    </message>
    <message>
        <source>em %1 hora</source>
        <translation>%1시간 후</translation>
    </message>
    <message>
        <source>em %1 horas</source>
        <translation>%1시간 후</translation>
    </message>
    <message>
        <source>em %1 dia</source>
        <translation>%1일 후</translation>
    </message>
    <message>
        <source>em %1 dias</source>
        <translation>%1일 후</translation>
    </message>
    <message>
        <source>em %1 semana</source>
        <translation>%1주 후</translation>
    </message>
    <message>
        <source>em %1 semanas</source>
        <translation>%1주 후</translation>
    </message>
    <message>
        <source>em %1 mês</source>
        <translation>%1개월 후</translation>
    </message>
    <message>
        <source>em %1 meses</source>
        <translation>%1개월 후</translation>
    </message>
    <message>
        <source>em %1 ano</source>
        <translation>%1년 후</translation>
    </message>
    <message>
        <source>em %1 anos</source>
        <translation>%1년 후</translation>
    </message>
    <message>
        <source>amanhã</source>
        <translation>내일</translation>
    </message>
    <message>
        <source>próxima semana</source>
        <translation>다음 주</translation>
    </message>
    <message>
        <source>semana passada</source>
        <translation>지난주</translation>
    </message>
    <message>
        <source>próximo mês</source>
        <translation>다음 달</translation>
    </message>
    <message>
        <source>mês passado</source>
        <translation>지난달</translation>
    </message>
    <message>
        <source>próximo ano</source>
        <translation>내년</translation>
    </message>
    <message>
        <source>ano passado</source>
        <translation>작년</translation>
    </message>
    <message>
        <source>Remover dos Recentes</source>
        <translation>최근 항목에서 제거</translation>
    </message>
    <message>
        <source>Abrir local</source>
        <translation>위치 열기</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Forçar</source>
        <translation>강제 종료</translation>
    </message>
    <message>
        <source>Lendo processos…</source>
        <translation>프로세스를 읽는 중…</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU:</translation>
    </message>
    <message>
        <source>Memória:</source>
        <translation>메모리:</translation>
    </message>
    <message>
        <source>Caminhos de processos de outros usuários só aparecem com privilégios de administrador.</source>
        <translation>다른 사용자의 프로세스 경로는 관리자 권한이 있을 때만 표시됩니다.</translation>
    </message>
    <message>
        <source>Processos: %1</source>
        <translation>프로세스: %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>스레드: %1</translation>
    </message>
    <message>
        <source>Forçar encerramento</source>
        <translation>강제 종료</translation>
    </message>
    <message>
        <source>Abrir local em nova aba</source>
        <translation>새 탭에서 위치 열기</translation>
    </message>
    <message>
        <source>Forçar o encerramento?</source>
        <translation>강제 종료할까요?</translation>
    </message>
    <message>
        <source>Encerrar processo?</source>
        <translation>프로세스를 종료할까요?</translation>
    </message>
    <message>
        <source>“%1” será fechado imediatamente. Trabalho não salvo será perdido.</source>
        <translation>“%1”이(가) 즉시 닫힙니다. 저장하지 않은 작업은 사라집니다.</translation>
    </message>
    <message>
        <source>“%1” será solicitado a fechar (o app pode pedir para salvar).</source>
        <translation>“%1”에 닫기를 요청합니다 (앱이 저장하라고 물을 수 있습니다).</translation>
    </message>
    <message>
        <source>A cópia anterior não pôde ir para a Lixeira.</source>
        <translation>이전 복사본을 휴지통으로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>O arquivo baixado não confere com a atualização anunciada.</source>
        <translation>다운로드한 파일이 공지된 업데이트와 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações não pôde ser lida.</source>
        <translation>업데이트 서버의 응답을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>O endereço de atualizações não usa uma conexão segura (https).</source>
        <translation>업데이트 주소가 보안 연결(https)을 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>O servidor de atualizações respondeu com o código %1.</source>
        <translation>업데이트 서버가 코드 %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações é grande demais.</source>
        <translation>업데이트 서버의 응답이 너무 큽니다.</translation>
    </message>
    <message>
        <source>“%1” não é um programa que possa ser aberto.</source>
        <translation>“%1”은(는) 열 수 있는 프로그램이 아닙니다.</translation>
    </message>
    <message>
        <source>O processo a esperar é inválido.</source>
        <translation>기다릴 프로세스가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>O programa que reabre o Quillbrook não pôde ser iniciado: %1</source>
        <translation>Quillbrook을 다시 여는 프로그램을 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Remover da seção</source>
        <translation>섹션에서 제거</translation>
    </message>
    <message>
        <source>Remover da Mesa de trabalho</source>
        <translation>데스크에서 제거</translation>
    </message>
    <message>
        <source>Remover da seção (o arquivo continua no lugar)</source>
        <translation>섹션에서 제거 (파일은 그대로 있음)</translation>
    </message>
    <message>
        <source>Remover desta lista</source>
        <translation>이 목록에서 제거</translation>
    </message>
    <message>
        <source>Fixar pasta…</source>
        <translation>폴더 고정…</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Adicionar app…</source>
        <translation>앱 추가…</translation>
    </message>
    <message>
        <source>Privacidade dos Recentes</source>
        <translation>최근 항목 개인 정보</translation>
    </message>
    <message>
        <source>Nenhuma pasta fixada. Arraste pastas para cá ou use “Fixar pasta…”.</source>
        <translation>고정된 폴더가 없습니다. 폴더를 여기로 끌어다 놓거나 “폴더 고정…”을 사용하십시오.</translation>
    </message>
    <message>
        <source>Arraste aplicativos da pasta Aplicativos para cá ou use “Adicionar app…”. Soltar um arquivo em cima de um app abre o arquivo com ele.</source>
        <translation>애플리케이션을 여기로 끌어다 놓거나 “앱 추가…”를 사용하십시오. 앱 위에 파일을 놓으면 그 앱으로 파일을 엽니다.</translation>
    </message>
    <message>
        <source>Os arquivos recentes aparecem depois de configurar as permissões.</source>
        <translation>권한을 설정하면 최근 파일이 표시됩니다.</translation>
    </message>
    <message>
        <source>Configurar…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Fixar</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Aplicativos (*.desktop)</source>
        <translation>애플리케이션 (*.desktop)</translation>
    </message>
    <message>
        <source>Limpar Recentes…</source>
        <translation>최근 항목 지우기…</translation>
    </message>
    <message>
        <source>Ocultar Recentes (e parar de registrar)</source>
        <translation>최근 항목 숨기기 (기록도 중지)</translation>
    </message>
    <message>
        <source>Para mostrar de novo: Configurações → Geral → Privacidade</source>
        <translation>다시 표시하려면: 설정 → 일반 → 개인 정보</translation>
    </message>
    <message>
        <source>Limpar os Recentes?</source>
        <translation>최근 항목을 지울까요?</translation>
    </message>
    <message>
        <source>A lista de arquivos usados recentemente é apagada. Nenhum arquivo é excluído.</source>
        <translation>최근 사용한 파일 목록이 지워집니다. 파일은 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>Limpar Recentes</source>
        <translation>최근 항목 지우기</translation>
    </message>
    <message>
        <source>&amp;Instalar atualizações automaticamente</source>
        <translation>업데이트 자동 설치(&amp;I)</translation>
    </message>
    <message>
        <source>Mover o Quillbrook para a pasta Aplicativos?</source>
        <translation>Quillbrook을 애플리케이션 폴더로 이동할까요?</translation>
    </message>
    <message>
        <source>Assim ele aparece no menu de aplicativos e se atualiza sozinho. Fora da pasta Aplicativos, ele fica onde foi baixado.</source>
        <translation>이동하면 애플리케이션 메뉴에 표시되고 스스로 업데이트됩니다. 애플리케이션 폴더 밖에서는 다운로드한 위치에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>Mover para Aplicativos</source>
        <translation>애플리케이션으로 이동</translation>
    </message>
    <message>
        <source>Agora não</source>
        <translation>지금 안 함</translation>
    </message>
    <message>
        <source>Não perguntar de novo</source>
        <translation>다시 묻지 않음</translation>
    </message>
    <message>
        <source>Não foi possível mover o Quillbrook.</source>
        <translation>Quillbrook을 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Copie o Quillbrook para a pasta Applications da sua pasta pessoal e abra-o de lá.</source>
        <translation>Quillbrook을 홈 폴더의 Applications 폴더에 복사하고 거기서 여십시오.</translation>
    </message>
    <message>
        <source>Você está usando a versão mais recente.</source>
        <translation>최신 버전을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>O Quillbrook %1 é a versão mais recente disponível.</source>
        <translation>Quillbrook %1이(가) 사용 가능한 최신 버전입니다.</translation>
    </message>
    <message>
        <source>Não foi possível procurar atualizações.</source>
        <translation>업데이트를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Não foi possível instalar a atualização.</source>
        <translation>업데이트를 설치할 수 없습니다.</translation>
    </message>
    <message>
        <source>Atualização do Quillbrook</source>
        <translation>Quillbrook 업데이트</translation>
    </message>
    <message>
        <source>Uma nova versão do Quillbrook está disponível!</source>
        <translation>Quillbrook의 새 버전이 있습니다!</translation>
    </message>
    <message>
        <source>O Quillbrook %1 está disponível — você tem a versão %2.</source>
        <translation>Quillbrook %1을(를) 사용할 수 있습니다 — 현재 버전은 %2입니다.</translation>
    </message>
    <message>
        <source>Notas da versão</source>
        <translation>릴리스 노트</translation>
    </message>
    <message>
        <source>Instalar atualização</source>
        <translation>업데이트 설치</translation>
    </message>
    <message>
        <source>Abrir página de download</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message>
        <source>O Quillbrook %1 foi instalado.</source>
        <translation>Quillbrook %1이(가) 설치되었습니다.</translation>
    </message>
    <message>
        <source>Reinicie o Quillbrook para usar a nova versão.</source>
        <translation>새 버전을 사용하려면 Quillbrook을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Reiniciar agora</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Mais tarde</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Um gerenciador de arquivos com abas, feito para Linux.</source>
        <translation>Linux용으로 만든 탭 방식 파일 관리자.</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Versão %1 (%2)</source>
        <translation>버전 %1 (%2)</translation>
    </message>
    <message>
        <source>Desenvolvido por</source>
        <translation>개발</translation>
    </message>
    <message>
        <source>Verificar atualizações…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Automático — %1</source>
        <translation>자동 — %1</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>O idioma muda depois de reabrir o Quillbrook.</source>
        <translation>언어는 Quillbrook을 다시 연 후에 바뀝니다.</translation>
    </message>
    <message>
        <source>Reabrir agora</source>
        <translation>지금 다시 열기</translation>
    </message>
    <message>
        <source>Abrir novas janelas em</source>
        <translation>새 창에서 열 위치</translation>
    </message>
    <message>
        <source>Exibição padrão</source>
        <translation>기본 보기</translation>
    </message>
    <message>
        <source>Mostrar itens ocultos</source>
        <translation>숨김 항목 표시</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no visualizador do Quillbrook</source>
        <translation>사진과 비디오를 Quillbrook 뷰어에서 열기</translation>
    </message>
    <message>
        <source>Pedir confirmação antes de mover para a Lixeira</source>
        <translation>휴지통으로 이동하기 전에 확인</translation>
    </message>
    <message>
        <source>As mudanças valem para as próximas abas e janelas.</source>
        <translation>변경 사항은 새 탭과 새 창에 적용됩니다.</translation>
    </message>
    <message>
        <source>Privacidade</source>
        <translation>개인 정보</translation>
    </message>
    <message>
        <source>Mostrar arquivos recentes na Mesa de trabalho</source>
        <translation>데스크에 최근 파일 표시</translation>
    </message>
    <message>
        <source>Desligado, o Quillbrook não mostra nem registra os arquivos que você abre.</source>
        <translation>끄면 Quillbrook이 여는 파일을 표시하지도, 기록하지도 않습니다.</translation>
    </message>
    <message>
        <source>Limpar histórico de Recentes</source>
        <translation>최근 항목 기록 지우기</translation>
    </message>
    <message>
        <source>Limpo</source>
        <translation>지워짐</translation>
    </message>
    <message>
        <source>Acesso Total ao Disco</source>
        <translation>전체 디스크 접근</translation>
    </message>
    <message>
        <source>Necessário para ver a Lixeira, pastas protegidas do sistema e para o Uso do disco contar tudo. Depois de ativar, feche e abra o Quillbrook.</source>
        <translation>휴지통과 보호된 시스템 폴더를 보고, 디스크 사용량에서 모든 것을 집계하는 데 필요합니다. 켠 후에는 Quillbrook을 닫았다가 다시 여십시오.</translation>
    </message>
    <message>
        <source>Abrir o assistente de permissões…</source>
        <translation>권한 도우미 열기…</translation>
    </message>
    <message>
        <source>Mostrar a pasta da Lixeira</source>
        <translation>휴지통 폴더 보기</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Bem-vindo ao Quillbrook</source>
        <translation>Quillbrook에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Para funcionar como um gerenciador de arquivos completo, o Quillbrook precisa de algumas permissões do sistema. Você pode mudar tudo depois em Configurações → Permissões.</source>
        <translation>완전한 파일 관리자로 작동하려면 Quillbrook에 시스템 권한이 몇 가지 필요합니다. 나중에 설정 → 권한에서 모두 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Libera a Lixeira, as pastas protegidas e o Uso do disco completo — sem avisos pasta por pasta.</source>
        <translation>휴지통, 보호된 폴더, 완전한 디스크 사용량을 사용할 수 있게 합니다 — 폴더마다 묻지 않고.</translation>
    </message>
    <message>
        <source>Controlar o gerenciador de arquivos</source>
        <translation>파일 관리자 제어</translation>
    </message>
    <message>
        <source>Usado para “Esvaziar Lixeira” em todos os discos.</source>
        <translation>모든 디스크에서 “휴지통 비우기”에 사용됩니다.</translation>
    </message>
    <message>
        <source>Controlar o Terminal</source>
        <translation>터미널 제어</translation>
    </message>
    <message>
        <source>Usado em “Abrir no Terminal” para deixar o nome do arquivo já digitado.</source>
        <translation>“터미널에서 열기”에서 파일 이름을 미리 입력해 두는 데 사용됩니다.</translation>
    </message>
    <message>
        <source>Na pasta que se abriu, a pasta **Trash** precisa ser sua e permitir leitura e escrita. Corrija as permissões dela e reabra o Quillbrook.</source>
        <translation>열린 폴더에서 **Trash** 폴더는 사용자 소유여야 하며 읽기와 쓰기가 허용되어야 합니다. 권한을 고친 후 Quillbrook을 다시 여십시오.</translation>
    </message>
    <message>
        <source>Já corrigi — reabrir o Quillbrook</source>
        <translation>고쳤습니다 — Quillbrook 다시 열기</translation>
    </message>
    <message>
        <source>Pular por enquanto</source>
        <translation>지금은 건너뛰기</translation>
    </message>
    <message>
        <source>Não mostrar de novo</source>
        <translation>다시 표시하지 않음</translation>
    </message>
    <message>
        <source>Sem isso, este assistente aparece ao abrir o Quillbrook enquanto faltar o Acesso Total ao Disco</source>
        <translation>이 옵션을 켜지 않으면 전체 디스크 접근 권한이 없는 동안 Quillbrook을 열 때마다 도우미가 나타납니다</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Permitir tudo</source>
        <translation>모두 허용</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Atualizações</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>O Quillbrook não pôde ser reaberto e continua aberto.</source>
        <translation>Quillbrook을 다시 열 수 없어 열린 상태로 둡니다.</translation>
    </message>
    <message>
        <source>A pasta da Lixeira não pôde ser mostrada.</source>
        <translation>휴지통 폴더를 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>Instalar atualizações automaticamente</source>
        <translation>업데이트 자동 설치</translation>
    </message>
    <message>
        <source>Verificar atualizações agora</source>
        <translation>지금 업데이트 확인</translation>
    </message>
    <message>
        <source>O Quillbrook procura versões novas ao abrir e a cada hora. Quando há, aparece um aviso com as novidades.</source>
        <translation>Quillbrook은 열릴 때와 매시간 새 버전을 확인합니다. 새 버전이 있으면 새로운 기능을 알려 주는 알림이 표시됩니다.</translation>
    </message>
    <message>
        <source>Esta versão do Quillbrook não procura atualizações.</source>
        <translation>이 버전의 Quillbrook은 업데이트를 확인하지 않습니다.</translation>
    </message>
    <message>
        <source>O anúncio da atualização não indica onde obtê-la.</source>
        <translation>업데이트 공지에 받을 위치가 나와 있지 않습니다.</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Buscar processo ou PID</source>
        <translation>프로세스 또는 PID 검색</translation>
    </message>
    <message>
        <source>Quillbrook</source>
        <translation>Quillbrook</translation>
    </message>
    <message>
        <source>A nova versão abre da próxima vez que você abrir o Quillbrook.</source>
        <translation>새 버전은 다음에 Quillbrook을 열 때 실행됩니다.</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation>%1(&amp;U)</translation>
    </message>
    <message>
        <source>Não foi possível carregar o suporte de rede.</source>
        <translation>네트워크 기능을 불러올 수 없습니다.</translation>
    </message>
</context>
</TS>
