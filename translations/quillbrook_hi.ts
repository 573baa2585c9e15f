<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="pt_BR">
<context>
    <name>Quillbrook</name>
    <message>
        <source>Pasta de arquivos</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Relevância</source>
        <translation>प्रासंगिकता</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Data de modificação</source>
        <translation>संशोधन तिथि</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Mesa de trabalho</source>
        <translation>डेस्क</translation>
    </message>
    <message>
        <source>Pasta pessoal</source>
        <translation>होम फ़ोल्डर</translation>
    </message>
    <message>
        <source>Última pasta aberta</source>
        <translation>पिछला खोला गया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Ícones extra grandes</source>
        <translation>बहुत बड़े आइकन</translation>
    </message>
    <message>
        <source>Ícones grandes</source>
        <translation>बड़े आइकन</translation>
    </message>
    <message>
        <source>Ícones médios</source>
        <translation>मध्यम आइकन</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>शून्य KB</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 बाइट</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 बाइट</translation>
    </message>
    <message>
        <source>Você não tem permissão para ver o conteúdo da pasta “%1”.</source>
        <translation>आपको फ़ोल्डर “%1” की सामग्री देखने की अनुमति नहीं है।</translation>
    </message>
    <message>
        <source>A pasta “%1” não existe mais.</source>
        <translation>फ़ोल्डर “%1” अब मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Não foi possível abrir a pasta “%1”: %2</source>
        <translation>फ़ोल्डर “%1” खोला नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo ZIP.</source>
        <translation>ZIP संग्रह नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>Não foi possível extrair “%1”.</source>
        <translation>“%1” को निकाला नहीं जा सका।</translation>
    </message>
    <message>
        <source>O Quillbrook não encontrou “%1”. Verifique o caminho e tente novamente.</source>
        <translation>Quillbrook को “%1” नहीं मिला। पथ जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Lixeira</source>
        <translation>रद्दी</translation>
    </message>
    <message>
        <source>Uso do disco</source>
        <translation>डिस्क उपयोग</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>मॉनिटर</translation>
    </message>
    <message>
        <source>Resultados da pesquisa em %1</source>
        <translation>%1 में खोज परिणाम</translation>
    </message>
    <message>
        <source>já existe um item chamado “%1”</source>
        <translation>“%1” नाम का आइटम पहले से मौजूद है</translation>
    </message>
    <message>
        <source>Não foi possível criar “%1”: %2</source>
        <translation>“%1” नहीं बनाया जा सका: %2</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>नया</translation>
    </message>
    <message>
        <source>Não foi possível renomear “%1”: %2</source>
        <translation>“%1” का नाम नहीं बदला जा सका: %2</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Mover para cá</source>
        <translation>यहाँ ले जाएँ</translation>
    </message>
    <message>
        <source>Para onde tirar “%1” da Lixeira?</source>
        <translation>रद्दी से निकालकर “%1” को कहाँ रखें?</translation>
    </message>
    <message>
        <source>Para onde tirar %1 itens da Lixeira?</source>
        <translation>रद्दी से निकालकर %1 आइटम कहाँ रखें?</translation>
    </message>
    <message>
        <source>Escolha o app para abrir “%1”</source>
        <translation>“%1” खोलने के लिए ऐप चुनें</translation>
    </message>
    <message>
        <source>Permitido</source>
        <translation>अनुमति है</translation>
    </message>
    <message>
        <source>Negado</source>
        <translation>अस्वीकृत</translation>
    </message>
    <message>
        <source>Ainda não pedido</source>
        <translation>अभी तक नहीं पूछा गया</translation>
    </message>
    <message>
        <source>Verificando…</source>
        <translation>जाँच हो रही है…</translation>
    </message>
    <message>
        <source>Área de Trabalho</source>
        <translation>डेस्कटॉप</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>चित्र</translation>
    </message>
    <message>
        <source>Músicas</source>
        <translation>संगीत</translation>
    </message>
    <message>
        <source>Vídeos</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Compactar</source>
        <translation>संपीड़ित करें</translation>
    </message>
    <message>
        <source>Extrair</source>
        <translation>निकालें</translation>
    </message>
    <message>
        <source>Só o nome</source>
        <translation>केवल नाम</translation>
    </message>
    <message>
        <source>Só a extensão</source>
        <translation>केवल एक्सटेंशन</translation>
    </message>
    <message>
        <source>Nome e extensão</source>
        <translation>नाम और एक्सटेंशन</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>जैसा है वैसा रखें</translation>
    </message>
    <message>
        <source>minúsculas</source>
        <translation>छोटे अक्षर (abc)</translation>
    </message>
    <message>
        <source>MAIÚSCULAS</source>
        <translation>बड़े अक्षर (ABC)</translation>
    </message>
    <message>
        <source>Primeira Letra Maiúscula</source>
        <translation>हर शब्द बड़े अक्षर से (Abc)</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… और %1 अन्य</translation>
    </message>
    <message>
        <source>O destino “%1” já tem um item chamado:</source>
        <translation>गंतव्य “%1” में पहले से इस नाम का एक आइटम है:</translation>
    </message>
    <message>
        <source>O destino “%1” já tem %2 itens com estes nomes:</source>
        <translation>गंतव्य “%1” में पहले से इन नामों के %2 आइटम हैं:</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%2 में से %1</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/से</translation>
    </message>
    <message>
        <source>restam %1</source>
        <translation>%1 शेष</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 से</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 मि %2 से</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 घं %2 मि</translation>
    </message>
    <message>
        <source> - Cópia</source>
        <translation> - कॉपी</translation>
    </message>
    <message>
        <source> - Cópia (%1)</source>
        <translation> - कॉपी (%1)</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>पूर्ववत करें: %1</translation>
    </message>
    <message>
        <source>Não foi possível apagar “%1”: %2</source>
        <translation>“%1” हटाया नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Não foi possível esvaziar a Lixeira: %1</source>
        <translation>रद्दी खाली नहीं की जा सकी: %1</translation>
    </message>
    <message>
        <source>Operação cancelada.</source>
        <translation>कार्रवाई रद्द की गई।</translation>
    </message>
    <message>
        <source>“%1” é um socket ou um dispositivo, que não pode ser copiado</source>
        <translation>“%1” एक सॉकेट या डिवाइस है, जिसे कॉपी नहीं किया जा सकता</translation>
    </message>
    <message>
        <source>a pasta “%1” aparece dentro de si mesma</source>
        <translation>फ़ोल्डर “%1” अपने ही अंदर दिखाई देता है</translation>
    </message>
    <message>
        <source>Não foi possível copiar “%1”: %2</source>
        <translation>“%1” कॉपी नहीं किया जा सका: %2</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1”: %2</source>
        <translation>“%1” ले जाया नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>“%1” foi copiado, mas o original não pôde ser apagado: %2</source>
        <translation>“%1” कॉपी हो गया, लेकिन मूल हटाया नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Não é possível mover “%1” para dentro de si mesmo.</source>
        <translation>“%1” को उसके अपने अंदर नहीं ले जाया जा सकता।</translation>
    </message>
    <message>
        <source>Não é possível copiar “%1” para dentro de si mesmo.</source>
        <translation>“%1” को उसके अपने अंदर कॉपी नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1” por ele mesmo.</source>
        <translation>“%1” को उसी से बदला नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1”, porque ele contém o item que o substituiria.</source>
        <translation>“%1” को बदला नहीं जा सकता, क्योंकि उसमें वही आइटम है जो उसकी जगह लेता।</translation>
    </message>
    <message>
        <source>O item substituído “%1” ficou na Lixeira: %2</source>
        <translation>बदला गया आइटम “%1” रद्दी में रह गया: %2</translation>
    </message>
    <message>
        <source>Não foi possível tirar “%1” da Lixeira: %2</source>
        <translation>“%1” को रद्दी से निकाला नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Não foi possível pôr “%1” de volta: já existe um item com esse nome em “%2”.</source>
        <translation>“%1” को वापस नहीं रखा जा सका: “%2” में उस नाम का आइटम पहले से मौजूद है।</translation>
    </message>
    <message>
        <source>Movendo “%1” para %2</source>
        <translation>“%1” को %2 में ले जाया जा रहा है</translation>
    </message>
    <message>
        <source>Copiando “%1” para %2</source>
        <translation>“%1” को %2 में कॉपी किया जा रहा है</translation>
    </message>
    <message>
        <source>Movendo “%1” para a Lixeira</source>
        <translation>“%1” को रद्दी में ले जाया जा रहा है</translation>
    </message>
    <message>
        <source>Movendo %1 itens para a Lixeira</source>
        <translation>%1 आइटम रद्दी में ले जाए जा रहे हैं</translation>
    </message>
    <message>
        <source>%1 de %2 itens</source>
        <translation>%2 में से %1 आइटम</translation>
    </message>
    <message>
        <source>Movendo %1 itens para %2</source>
        <translation>%1 आइटम %2 में ले जाए जा रहे हैं</translation>
    </message>
    <message>
        <source>Copiando %1 itens para %2</source>
        <translation>%1 आइटम %2 में कॉपी किए जा रहे हैं</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>ले जाएँ</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Não foi possível desfazer %1 completamente.</source>
        <translation>%1 को पूरी तरह पूर्ववत नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Nenhum navegador está instalado para abrir “%1”.</source>
        <translation>“%1” खोलने के लिए कोई वेब ब्राउज़र इंस्टॉल नहीं है।</translation>
    </message>
    <message>
        <source>Nenhum aplicativo sabe abrir “%1”.</source>
        <translation>कोई ऐप्लिकेशन “%1” नहीं खोल सकता।</translation>
    </message>
    <message>
        <source>Não foi possível abrir “%1”: %2</source>
        <translation>“%1” खोला नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>O aplicativo “%1” não foi encontrado.</source>
        <translation>ऐप्लिकेशन “%1” नहीं मिला।</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode ficar vazio.</source>
        <translation>फ़ाइल का नाम खाली नहीं हो सकता।</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere /</source>
        <translation>फ़ाइल के नाम में / वर्ण नहीं हो सकता</translation>
    </message>
    <message>
        <source>“%1” não pode ser usado como nome de arquivo.</source>
        <translation>“%1” को फ़ाइल नाम के रूप में उपयोग नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere nulo.</source>
        <translation>फ़ाइल के नाम में शून्य (null) वर्ण नहीं हो सकता।</translation>
    </message>
    <message>
        <source>O nome do arquivo é longo demais.</source>
        <translation>फ़ाइल का नाम बहुत लंबा है।</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>कंप्यूटर</translation>
    </message>
    <message>
        <source>Não foi possível abrir o terminal.</source>
        <translation>टर्मिनल खोला नहीं जा सका।</translation>
    </message>
    <message>
        <source>Nenhum emulador de terminal foi encontrado.</source>
        <translation>कोई टर्मिनल एम्युलेटर नहीं मिला।</translation>
    </message>
    <message>
        <source>Não foi possível preparar o terminal: %1</source>
        <translation>टर्मिनल तैयार नहीं किया जा सका: %1</translation>
    </message>
    <message>
        <source>a pasta %1 não pertence ao usuário</source>
        <translation>फ़ोल्डर %1 उपयोगकर्ता का नहीं है</translation>
    </message>
    <message>
        <source>não há pasta de execução do usuário</source>
        <translation>उपयोगकर्ता का कोई रनटाइम फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>“%1” já está na Lixeira.</source>
        <translation>“%1” पहले से रद्दी में है।</translation>
    </message>
    <message>
        <source>“%1” faz parte da Lixeira e não pode ir para ela.</source>
        <translation>“%1” रद्दी का हिस्सा है और उसमें नहीं ले जाया जा सकता।</translation>
    </message>
    <message>
        <source>O volume de “%1” não tem uma Lixeira que o Quillbrook possa usar.</source>
        <translation>“%1” के वॉल्यूम पर ऐसी कोई रद्दी नहीं है जिसे Quillbrook उपयोग कर सके।</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1” para a Lixeira: %2</source>
        <translation>“%1” को रद्दी में नहीं ले जाया जा सका: %2</translation>
    </message>
    <message>
        <source>; ficou como “%1”</source>
        <translation>; अब इसका नाम “%1” है</translation>
    </message>
    <message>
        <source>Fotos e imagens</source>
        <translation>फ़ोटो और चित्र</translation>
    </message>
    <message>
        <source>Músicas e áudio</source>
        <translation>संगीत और ऑडियो</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>ऐप्स</translation>
    </message>
    <message>
        <source>Compactados e instaladores</source>
        <translation>संग्रह और इंस्टॉलर</translation>
    </message>
    <message>
        <source>Desenvolvimento</source>
        <translation>डेवलपमेंट</translation>
    </message>
    <message>
        <source>Caches e temporários</source>
        <translation>कैश और अस्थायी फ़ाइलें</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>Não foi possível analisar “%1”: %2</source>
        <translation>“%1” का विश्लेषण नहीं हो सका: %2</translation>
    </message>
    <message>
        <source>“%1” é um volume e não pode ir para a Lixeira.</source>
        <translation>“%1” एक वॉल्यूम है और रद्दी में नहीं जा सकता।</translation>
    </message>
    <message>
        <source>A pasta pessoal não pode ir para a Lixeira.</source>
        <translation>होम फ़ोल्डर रद्दी में नहीं जा सकता।</translation>
    </message>
    <message>
        <source>“%1” é a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>“%1” वह फ़ोल्डर है जिसका विश्लेषण हो रहा है, इसलिए रद्दी में नहीं जा सकता।</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Não há programa para compartilhar os arquivos.</source>
        <translation>फ़ाइलें साझा करने के लिए कोई प्रोग्राम नहीं है।</translation>
    </message>
    <message>
        <source>Não foi possível compartilhar: %1</source>
        <translation>साझा नहीं किया जा सका: %1</translation>
    </message>
    <message>
        <source>Permita que o Quillbrook veja a Lixeira</source>
        <translation>Quillbrook को रद्दी देखने दें</translation>
    </message>
    <message>
        <source>Clique em Permitir para que o Quillbrook leia a Lixeira. Se a pasta da Lixeira estiver com permissões erradas, abra a pasta que a contém e corrija-as.</source>
        <translation>अनुमति दें पर क्लिक करें ताकि Quillbrook रद्दी पढ़ सके। अगर रद्दी फ़ोल्डर की अनुमतियाँ गलत हैं, तो उसे रखने वाला फ़ोल्डर खोलें और उन्हें ठीक करें।</translation>
    </message>
    <message>
        <source>Permitir</source>
        <translation>अनुमति दें</translation>
    </message>
    <message>
        <source>Abrir a pasta da Lixeira…</source>
        <translation>रद्दी फ़ोल्डर खोलें…</translation>
    </message>
    <message>
        <source>Para ver a Lixeira, o Quillbrook precisa de permissão</source>
        <translation>रद्दी देखने के लिए Quillbrook को अनुमति चाहिए</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta pasta</source>
        <translation>यह फ़ोल्डर खोला नहीं जा सका</translation>
    </message>
    <message>
        <source>As permissões desta pasta não deixam sua conta ver o que ela contém. Quem é dono dela (ou o administrador do sistema) pode liberar o acesso.</source>
        <translation>इस फ़ोल्डर की अनुमतियाँ आपके खाते को इसकी सामग्री देखने नहीं देतीं। इसका स्वामी (या सिस्टम व्यवस्थापक) आपको पहुँच दे सकता है।</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira…</source>
        <translation>रद्दी खाली करें…</translation>
    </message>
    <message>
        <source>Pesquisando…</source>
        <translation>खोजा जा रहा है…</translation>
    </message>
    <message>
        <source>A Lixeira está vazia.</source>
        <translation>रद्दी खाली है।</translation>
    </message>
    <message>
        <source>Esta pasta está vazia.</source>
        <translation>यह फ़ोल्डर खाली है।</translation>
    </message>
    <message>
        <source>Nenhum item corresponde à pesquisa.</source>
        <translation>खोज से कोई आइटम मेल नहीं खाता।</translation>
    </message>
    <message>
        <source>Verifique a ortografia ou tente outros filtros.</source>
        <translation>वर्तनी जाँचें या दूसरे फ़िल्टर आज़माएँ।</translation>
    </message>
    <message>
        <source>Tente ativar “Todas as subpastas” em Opções de pesquisa.</source>
        <translation>खोज विकल्पों में “सभी सबफ़ोल्डर” चालू करके देखें।</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>दृश्य</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>इसके अनुसार क्रमबद्ध करें</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>चिपकाएँ</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Nova pasta</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Documento de texto</source>
        <translation>टेक्स्ट दस्तावेज़</translation>
    </message>
    <message>
        <source>Novo Documento de Texto</source>
        <translation>नया टेक्स्ट दस्तावेज़</translation>
    </message>
    <message>
        <source>Copiar caminho</source>
        <translation>पथ कॉपी करें</translation>
    </message>
    <message>
        <source>Abrir no Terminal</source>
        <translation>टर्मिनल में खोलें</translation>
    </message>
    <message>
        <source>Analisar uso do disco desta pasta</source>
        <translation>इस फ़ोल्डर के डिस्क उपयोग का विश्लेषण करें</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>गुण</translation>
    </message>
    <message>
        <source>Mostrar na pasta</source>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Tirar da Lixeira…</source>
        <translation>पुनर्स्थापित करें…</translation>
    </message>
    <message>
        <source>Abrir em nova aba</source>
        <translation>नए टैब में खोलें</translation>
    </message>
    <message>
        <source>Analisar uso do disco</source>
        <translation>डिस्क उपयोग का विश्लेषण करें</translation>
    </message>
    <message>
        <source>Abrir local do arquivo</source>
        <translation>फ़ाइल का स्थान खोलें</translation>
    </message>
    <message>
        <source>Abrir no visualizador</source>
        <translation>व्यूअर में खोलें</translation>
    </message>
    <message>
        <source>Abrir com</source>
        <translation>इसके साथ खोलें</translation>
    </message>
    <message>
        <source>Visualização Rápida</source>
        <translation>त्वरित झलक</translation>
    </message>
    <message>
        <source>Desafixar do Acesso rápido</source>
        <translation>त्वरित पहुँच से अनपिन करें</translation>
    </message>
    <message>
        <source>Fixar no Acesso rápido</source>
        <translation>त्वरित पहुँच में पिन करें</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Renomear %1 itens…</source>
        <translation>%1 आइटम का नाम बदलें…</translation>
    </message>
    <message>
        <source>Remover dos Favoritos</source>
        <translation>पसंदीदा से हटाएँ</translation>
    </message>
    <message>
        <source>Adicionar aos Favoritos</source>
        <translation>पसंदीदा में जोड़ें</translation>
    </message>
    <message>
        <source>Compartilhar</source>
        <translation>साझा करें</translation>
    </message>
    <message>
        <source>Compactar para arquivo ZIP</source>
        <translation>ZIP संग्रह में संपीड़ित करें</translation>
    </message>
    <message>
        <source>Extrair tudo</source>
        <translation>सभी निकालें</translation>
    </message>
    <message>
        <source>%1 (padrão)</source>
        <translation>%1 (डिफ़ॉल्ट)</translation>
    </message>
    <message>
        <source>Outro…</source>
        <translation>अन्य…</translation>
    </message>
    <message>
        <source>Escolha o aplicativo para abrir “%1”:</source>
        <translation>“%1” खोलने के लिए ऐप्लिकेशन चुनें:</translation>
    </message>
    <message>
        <source>o app</source>
        <translation>ऐप</translation>
    </message>
    <message>
        <source>Não foi possível encerrar “%1”.</source>
        <translation>“%1” बंद नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Este processo pertence a outro usuário ou ao sistema, e o Quillbrook não tem permissão para encerrá-lo.</source>
        <translation>यह प्रक्रिया किसी अन्य उपयोगकर्ता या सिस्टम की है, और Quillbrook को इसे बंद करने की अनुमति नहीं है।</translation>
    </message>
    <message>
        <source>Não foi possível encerrar o processo %1: %2.</source>
        <translation>प्रक्रिया %1 बंद नहीं की जा सकी: %2।</translation>
    </message>
    <message>
        <source>“%1” contém a pasta pessoal ou a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>“%1” में होम फ़ोल्डर या विश्लेषण वाला फ़ोल्डर है, इसलिए यह रद्दी में नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Não há espaço livre suficiente para extrair “%1”.</source>
        <translation>“%1” निकालने के लिए पर्याप्त खाली जगह नहीं है।</translation>
    </message>
    <message>
        <source>“%1” não é um arquivo comum. O Quillbrook começou com as configurações padrão.</source>
        <translation>“%1” सामान्य फ़ाइल नहीं है। Quillbrook डिफ़ॉल्ट सेटिंग्स के साथ शुरू हुआ।</translation>
    </message>
    <message>
        <source>Não foi possível ler as configurações. O arquivo antigo foi guardado como “%1”.</source>
        <translation>सेटिंग्स पढ़ी नहीं जा सकीं। पुरानी फ़ाइल “%1” के रूप में रखी गई है।</translation>
    </message>
    <message>
        <source>Crítica</source>
        <translation>गंभीर</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Tamanho atual</source>
        <translation>वर्तमान आकार</translation>
    </message>
    <message>
        <source>Em uso</source>
        <translation>उपयोग में</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>खाली</translation>
    </message>
    <message>
        <source>Criptografado</source>
        <translation>एन्क्रिप्टेड</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Onde fica</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Pressão de memória</source>
        <translation>मेमोरी दबाव</translation>
    </message>
    <message>
        <source>Lido desde que ligou</source>
        <translation>चालू होने के बाद से पढ़ा गया</translation>
    </message>
    <message>
        <source>Gravado desde que ligou</source>
        <translation>चालू होने के बाद से लिखा गया</translation>
    </message>
    <message>
        <source>Ligado há</source>
        <translation>चालू समय</translation>
    </message>
    <message>
        <source>Disco %1</source>
        <translation>डिस्क %1</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>फ़र्मवेयर</translation>
    </message>
    <message>
        <source>Ativado</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Link PCIe</source>
        <translation>PCIe लिंक</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>ब्रांड</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>मॉडल</translation>
    </message>
    <message>
        <source>SSD (estado sólido)</source>
        <translation>SSD (सॉलिड स्टेट)</translation>
    </message>
    <message>
        <source>HD (disco rígido)</source>
        <translation>HDD (हार्ड डिस्क)</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>कनेक्शन</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Externo</source>
        <translation>बाहरी</translation>
    </message>
    <message>
        <source>Interno</source>
        <translation>आंतरिक</translation>
    </message>
    <message>
        <source>Saúde (SMART)</source>
        <translation>स्वास्थ्य (SMART)</translation>
    </message>
    <message>
        <source>Tamanho físico</source>
        <translation>भौतिक आकार</translation>
    </message>
    <message>
        <source>Tamanho do bloco</source>
        <translation>ब्लॉक आकार</translation>
    </message>
    <message>
        <source>Removível</source>
        <translation>हटाने योग्य</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>पहचानकर्ता</translation>
    </message>
    <message>
        <source>Cartão de memória (SD/MMC)</source>
        <translation>मेमोरी कार्ड (SD/MMC)</translation>
    </message>
    <message>
        <source>Virtio (máquina virtual)</source>
        <translation>Virtio (वर्चुअल मशीन)</translation>
    </message>
    <message>
        <source>Imagem de disco</source>
        <translation>डिस्क इमेज</translation>
    </message>
    <message>
        <source>OK — verificado</source>
        <translation>ठीक — सत्यापित</translation>
    </message>
    <message>
        <source>⚠️ Falhando — faça backup agora</source>
        <translation>⚠️ खराब हो रही है — अभी बैकअप लें</translation>
    </message>
    <message>
        <source>Não informado por este disco</source>
        <translation>यह डिस्क नहीं बताती</translation>
    </message>
    <message>
        <source>EFI (inicialização)</source>
        <translation>EFI (बूट)</translation>
    </message>
    <message>
        <source>Windows (NTFS/exFAT/FAT)</source>
        <translation>Windows (NTFS/exFAT/FAT)</translation>
    </message>
    <message>
        <source>Sistema (Linux)</source>
        <translation>सिस्टम (Linux)</translation>
    </message>
    <message>
        <source>Dados (seus arquivos e apps)</source>
        <translation>डेटा (आपकी फ़ाइलें और ऐप्स)</translation>
    </message>
    <message>
        <source>Pré-inicialização</source>
        <translation>प्री-बूट</translation>
    </message>
    <message>
        <source>Memória virtual (swap)</source>
        <translation>वर्चुअल मेमोरी (स्वैप)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>वॉल्यूम</translation>
    </message>
    <message>
        <source>Montado em</source>
        <translation>यहाँ माउंट है</translation>
    </message>
    <message>
        <source>Sistema de arquivos</source>
        <translation>फ़ाइल सिस्टम</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>क्षमता</translation>
    </message>
    <message>
        <source>Usado</source>
        <translation>उपयोग किया गया</translation>
    </message>
    <message>
        <source>Criptografia</source>
        <translation>एन्क्रिप्शन</translation>
    </message>
    <message>
        <source>Ativada</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>सुरक्षा</translation>
    </message>
    <message>
        <source>Somente leitura</source>
        <translation>केवल पढ़ने योग्य</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 दि %2 घं</translation>
    </message>
    <message>
        <source>“%1” será apagado para sempre. Não dá para desfazer.</source>
        <translation>“%1” हमेशा के लिए हटा दिया जाएगा। इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>%1 itens serão apagados para sempre. Não dá para desfazer.</source>
        <translation>%1 आइटम हमेशा के लिए हटा दिए जाएँगे। इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>“%1” vai para a Lixeira.</source>
        <translation>“%1” रद्दी में जाएगा।</translation>
    </message>
    <message>
        <source>%1 itens vão para a Lixeira.</source>
        <translation>%1 आइटम रद्दी में जाएँगे।</translation>
    </message>
    <message>
        <source>%1

Os arquivos substituídos vão para a Lixeira.</source>
        <translation>%1

बदली गई फ़ाइलें रद्दी में जाएँगी।</translation>
    </message>
    <message>
        <source>Permissões do Quillbrook</source>
        <translation>Quillbrook अनुमतियाँ</translation>
    </message>
    <message>
        <source>Sobre o Quillbrook</source>
        <translation>Quillbrook के बारे में</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Este computador</source>
        <translation>यह कंप्यूटर</translation>
    </message>
    <message>
        <source>Acesso rápido</source>
        <translation>त्वरित पहुँच</translation>
    </message>
    <message>
        <source>Detalhes do disco…</source>
        <translation>डिस्क विवरण…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Substituir ou ignorar arquivos</source>
        <translation>फ़ाइलें बदलें या छोड़ें</translation>
    </message>
    <message>
        <source>Substituir os arquivos no destino</source>
        <translation>गंतव्य की फ़ाइलें बदलें</translation>
    </message>
    <message>
        <source>Ignorar estes arquivos</source>
        <translation>इन फ़ाइलों को छोड़ें</translation>
    </message>
    <message>
        <source>Manter ambos (renomear os novos)</source>
        <translation>दोनों रखें (नई फ़ाइलों का नाम बदलें)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Esvaziar a Lixeira?</source>
        <translation>रद्दी खाली करें?</translation>
    </message>
    <message>
        <source>Todos os itens da Lixeira serão apagados para sempre. Não dá para desfazer.</source>
        <translation>रद्दी के सभी आइटम हमेशा के लिए हटा दिए जाएँगे। इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira</source>
        <translation>रद्दी खाली करें</translation>
    </message>
    <message>
        <source>Excluir permanentemente?</source>
        <translation>स्थायी रूप से हटाएँ?</translation>
    </message>
    <message>
        <source>Excluir permanentemente</source>
        <translation>स्थायी रूप से हटाएँ</translation>
    </message>
    <message>
        <source>Mover para a Lixeira?</source>
        <translation>रद्दी में ले जाएँ?</translation>
    </message>
    <message>
        <source>Mover para a Lixeira</source>
        <translation>रद्दी में ले जाएँ</translation>
    </message>
    <message>
        <source>Nova aba</source>
        <translation>नया टैब</translation>
    </message>
    <message>
        <source>Duplicar aba</source>
        <translation>टैब की प्रतिलिपि बनाएँ</translation>
    </message>
    <message>
        <source>Fechar aba</source>
        <translation>टैब बंद करें</translation>
    </message>
    <message>
        <source>Fechar outras abas</source>
        <translation>अन्य टैब बंद करें</translation>
    </message>
    <message>
        <source>Conectar a servidor…</source>
        <translation>सर्वर से कनेक्ट करें…</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>संपादन (&amp;E)</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>Abrir a barra de menus</source>
        <translation>मेनू बार खोलें</translation>
    </message>
    <message>
        <source>Abrir o menu de contexto</source>
        <translation>संदर्भ मेनू खोलें</translation>
    </message>
    <message>
        <source>%1 (sem contar pastas)</source>
        <translation>%1 (फ़ोल्डरों को छोड़कर)</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>संशोधित</translation>
    </message>
    <message>
        <source>Criado</source>
        <translation>बनाया गया</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Tela cheia</source>
        <translation>पूर्ण स्क्रीन</translation>
    </message>
    <message>
        <source>Não foi possível reproduzir este arquivo.</source>
        <translation>यह फ़ाइल चलाई नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Fechar o visualizador (Esc)</source>
        <translation>व्यूअर बंद करें (Esc)</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Diminuir zoom (−)</source>
        <translation>ज़ूम घटाएँ (−)</translation>
    </message>
    <message>
        <source>Ajustar à janela (0)</source>
        <translation>विंडो में फ़िट करें (0)</translation>
    </message>
    <message>
        <source>Aumentar zoom (+)</source>
        <translation>ज़ूम बढ़ाएँ (+)</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar miniaturas</source>
        <translation>थंबनेल दिखाएँ या छिपाएँ</translation>
    </message>
    <message>
        <source>Abrir no app padrão</source>
        <translation>डिफ़ॉल्ट ऐप में खोलें</translation>
    </message>
    <message>
        <source>Excluir (vai para a Lixeira)</source>
        <translation>हटाएँ (रद्दी में जाएगा)</translation>
    </message>
    <message>
        <source>Selecione um arquivo para visualizar.</source>
        <translation>पूर्वावलोकन के लिए कोई फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>%1 itens selecionados</source>
        <translation>%1 आइटम चुने गए</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta imagem</source>
        <translation>यह चित्र खोला नहीं जा सकता</translation>
    </message>
    <message>
        <source>Expressão regular inválida</source>
        <translation>अमान्य रेगुलर एक्सप्रेशन</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>अमान्य नाम</translation>
    </message>
    <message>
        <source>Nome repetido</source>
        <translation>दोहराया गया नाम</translation>
    </message>
    <message>
        <source>Já existe na pasta</source>
        <translation>फ़ोल्डर में पहले से मौजूद</translation>
    </message>
    <message>
        <source>Renomear %1 itens</source>
        <translation>%1 आइटम का नाम बदलें</translation>
    </message>
    <message>
        <source>Resolva os conflitos em vermelho para continuar.</source>
        <translation>जारी रखने के लिए लाल रंग में दिखे टकराव सुलझाएँ।</translation>
    </message>
    <message>
        <source>%1 de %2 itens serão renomeados. Dá para desfazer com Ctrl+Z.</source>
        <translation>%2 में से %1 आइटम का नाम बदला जाएगा। Ctrl+Z से पूर्ववत किया जा सकता है।</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>गणना हो रही है…</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) …</source>
        <translation>%1 (%2 बाइट) …</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 बाइट)</translation>
    </message>
    <message>
        <source>%1 arquivo(s), %2 pasta(s)</source>
        <translation>%1 फ़ाइल, %2 फ़ोल्डर</translation>
    </message>
    <message>
        <source>Abre com</source>
        <translation>इससे खुलता है</translation>
    </message>
    <message>
        <source>Contém</source>
        <translation>इसमें है</translation>
    </message>
    <message>
        <source>Criado em</source>
        <translation>बनाया गया</translation>
    </message>
    <message>
        <source>Modificado em</source>
        <translation>संशोधित</translation>
    </message>
    <message>
        <source>Acessado em</source>
        <translation>अंतिम बार खोला गया</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>विशेषताएँ</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>छिपा हुआ</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>लॉक किया हुआ</translation>
    </message>
    <message>
        <source>Prévia</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Numerar em sequência</source>
        <translation>क्रम से संख्या दें</translation>
    </message>
    <message>
        <source>ex.: Férias 2026</source>
        <translation>उदा.: छुट्टियाँ 2026</translation>
    </message>
    <message>
        <source>Nome base</source>
        <translation>मूल नाम</translation>
    </message>
    <message>
        <source>Começar em %1</source>
        <translation>%1 से शुरू करें</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>इससे बदलें</translation>
    </message>
    <message>
        <source>Expressão regular</source>
        <translation>रेगुलर एक्सप्रेशन</translation>
    </message>
    <message>
        <source>Diferenciar maiúsculas</source>
        <translation>अक्षरों का केस मिलाएँ</translation>
    </message>
    <message>
        <source>Aplicar a</source>
        <translation>इस पर लागू करें</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>उपसर्ग</translation>
    </message>
    <message>
        <source>Sufixo</source>
        <translation>प्रत्यय</translation>
    </message>
    <message>
        <source>Maiúsculas</source>
        <translation>अक्षर केस</translation>
    </message>
    <message>
        <source>Dígitos: %1  (ex.: %2)</source>
        <translation>अंक: %1  (उदा.: %2)</translation>
    </message>
    <message>
        <source>Discos</source>
        <translation>डिस्क</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>पसंदीदा</translation>
    </message>
    <message>
        <source>Recentes</source>
        <translation>हालिया</translation>
    </message>
    <message>
        <source>Nova seção</source>
        <translation>नया अनुभाग</translation>
    </message>
    <message>
        <source>Mais de um item aparece como “%1”. Abra-o pela lista de arquivos.</source>
        <translation>एक से अधिक आइटम “%1” के रूप में दिखते हैं। इसे फ़ाइल सूची से खोलें।</translation>
    </message>
    <message>
        <source>Resultados da pesquisa</source>
        <translation>खोज परिणाम</translation>
    </message>
    <message>
        <source>Pesquisar em %1</source>
        <translation>%1 में खोजें</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>क्रम</translation>
    </message>
    <message>
        <source>Crescente</source>
        <translation>आरोही</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>अवरोही</translation>
    </message>
    <message>
        <source>Itens ocultos</source>
        <translation>छिपे हुए आइटम</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no Quillbrook</source>
        <translation>फ़ोटो और वीडियो Quillbrook में खोलें</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Limpar seleção</source>
        <translation>चयन हटाएँ</translation>
    </message>
    <message>
        <source>Abrir o Monitor</source>
        <translation>मॉनिटर खोलें</translation>
    </message>
    <message>
        <source>Todas as subpastas</source>
        <translation>सभी सबफ़ोल्डर</translation>
    </message>
    <message>
        <source>Conteúdo dos arquivos</source>
        <translation>फ़ाइलों की सामग्री</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>Ontem</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>Esta semana</source>
        <translation>इस सप्ताह</translation>
    </message>
    <message>
        <source>Semana passada</source>
        <translation>पिछले सप्ताह</translation>
    </message>
    <message>
        <source>Este mês</source>
        <translation>इस महीने</translation>
    </message>
    <message>
        <source>Mês passado</source>
        <translation>पिछले महीने</translation>
    </message>
    <message>
        <source>Este ano</source>
        <translation>इस वर्ष</translation>
    </message>
    <message>
        <source>Ano passado</source>
        <translation>पिछले वर्ष</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>चित्र</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>संगीत</translation>
    </message>
    <message>
        <source>Arquivo compactado</source>
        <translation>संग्रह</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>ऐप्लिकेशन</translation>
    </message>
    <message>
        <source>Código-fonte</source>
        <translation>सोर्स कोड</translation>
    </message>
    <message>
        <source>Vazio (0 KB)</source>
        <translation>खाली (0 KB)</translation>
    </message>
    <message>
        <source>Minúsculo (0 – 16 KB)</source>
        <translation>बहुत छोटा (0 – 16 KB)</translation>
    </message>
    <message>
        <source>Pequeno (16 KB – 1 MB)</source>
        <translation>छोटा (16 KB – 1 MB)</translation>
    </message>
    <message>
        <source>Médio (1 – 128 MB)</source>
        <translation>मध्यम (1 – 128 MB)</translation>
    </message>
    <message>
        <source>Grande (128 MB – 1 GB)</source>
        <translation>बड़ा (128 MB – 1 GB)</translation>
    </message>
    <message>
        <source>Enorme (1 – 4 GB)</source>
        <translation>बहुत बड़ा (1 – 4 GB)</translation>
    </message>
    <message>
        <source>Gigantesco (&gt; 4 GB)</source>
        <translation>विशाल (&gt; 4 GB)</translation>
    </message>
    <message>
        <source>Como pesquisar</source>
        <translation>कैसे खोजें</translation>
    </message>
    <message>
        <source>Velna — nome contém, sem diferenciar maiúsculas</source>
        <translation>Velna — नाम में शामिल, केस से फ़र्क नहीं</translation>
    </message>
    <message>
        <source>&quot;Velna&quot; — exatamente assim</source>
        <translation>&quot;Velna&quot; — बिल्कुल ऐसा ही</translation>
    </message>
    <message>
        <source>.pfx  ou  *.pfx — por extensão</source>
        <translation>.pfx  या  *.pfx — एक्सटेंशन से</translation>
    </message>
    <message>
        <source>rel*2026  foto?.jpg — curingas</source>
        <translation>rep*2026  photo?.jpg — वाइल्डकार्ड</translation>
    </message>
    <message>
        <source>contrato OR proposta — um ou outro</source>
        <translation>contract OR proposal — दोनों में से कोई एक</translation>
    </message>
    <message>
        <source>contrato -rascunho — excluir palavra</source>
        <translation>contract -draft — शब्द को बाहर रखें</translation>
    </message>
    <message>
        <source>nome:  conteúdo:  ext:  tipo:  data:  tamanho:</source>
        <translation>name:  content:  ext:  type:  date:  size:</translation>
    </message>
    <message>
        <source>Parar pesquisa</source>
        <translation>खोज रोकें</translation>
    </message>
    <message>
        <source>Fechar pesquisa</source>
        <translation>खोज बंद करें</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 आइटम</translation>
    </message>
    <message>
        <source>%1 itens</source>
        <translation>%1 आइटम</translation>
    </message>
    <message>
        <source>%1 (limite atingido)</source>
        <translation>%1 (सीमा पूरी हुई)</translation>
    </message>
    <message>
        <source>Pesquisando em %1 e subpastas…</source>
        <translation>%1 और सबफ़ोल्डरों में खोजा जा रहा है…</translation>
    </message>
    <message>
        <source>%1 item selecionado</source>
        <translation>%1 आइटम चुना गया</translation>
    </message>
    <message>
        <source>Pesquisa nesta pasta e em todas as subpastas, pelo nome e pelo conteúdo. Filtros: tipo:pdf  ext:docx  data:hoje  tamanho:&gt;10MB  -excluir</source>
        <translation>इस फ़ोल्डर और इसके सभी सबफ़ोल्डरों में नाम और सामग्री से खोजता है। फ़िल्टर: type:pdf  ext:docx  date:today  size:&gt;10MB  -exclude</translation>
    </message>
    <message>
        <source>Limpar pesquisa (Esc)</source>
        <translation>खोज साफ़ करें (Esc)</translation>
    </message>
    <message>
        <source>Classificar</source>
        <translation>क्रमबद्ध करें</translation>
    </message>
    <message>
        <source>Ver mais</source>
        <translation>और विकल्प</translation>
    </message>
    <message>
        <source>Opções de pesquisa</source>
        <translation>खोज विकल्प</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar o painel de detalhes e visualização</source>
        <translation>विवरण और पूर्वावलोकन पैनल दिखाएँ या छिपाएँ</translation>
    </message>
    <message>
        <source>O servidor foi conectado, mas não tem uma pasta local para abrir.</source>
        <translation>सर्वर कनेक्ट हो गया, लेकिन उसमें खोलने के लिए कोई स्थानीय फ़ोल्डर नहीं है।</translation>
    </message>
    <message>
        <source>Endereço inválido. Use, por exemplo, %1</source>
        <translation>अमान्य पता। उदाहरण के लिए %1 का उपयोग करें</translation>
    </message>
    <message>
        <source>Conectar a servidor</source>
        <translation>सर्वर से कनेक्ट करें</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>पता</translation>
    </message>
    <message>
        <source>Exemplos: %1</source>
        <translation>उदाहरण: %1</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>कनेक्ट करें</translation>
    </message>
    <message>
        <source>Senha do servidor</source>
        <translation>सर्वर पासवर्ड</translation>
    </message>
    <message>
        <source>Conectar como convidado</source>
        <translation>अतिथि के रूप में कनेक्ट करें</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>उपयोगकर्ता</translation>
    </message>
    <message>
        <source>Domínio</source>
        <translation>डोमेन</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Esquecer a senha imediatamente</source>
        <translation>पासवर्ड तुरंत भूल जाएँ</translation>
    </message>
    <message>
        <source>Lembrar a senha até encerrar a sessão</source>
        <translation>लॉग आउट होने तक पासवर्ड याद रखें</translation>
    </message>
    <message>
        <source>Lembrar a senha para sempre</source>
        <translation>पासवर्ड हमेशा याद रखें</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações em “%1”.</source>
        <translation>सेटिंग्स “%1” में सहेजी नहीं जा सकीं।</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Subir um nível</source>
        <translation>एक स्तर ऊपर</translation>
    </message>
    <message>
        <source>Editar caminho</source>
        <translation>पथ संपादित करें</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — com vários itens selecionados, renomeia todos de uma vez</source>
        <translation>%1 — कई आइटम चुने हों तो सभी का नाम एक साथ बदलता है</translation>
    </message>
    <message>
        <source>há um ponto de montagem em “%1”</source>
        <translation>“%1” पर एक माउंट पॉइंट है</translation>
    </message>
    <message>
        <source>%1, novo nome: %2</source>
        <translation>%1, नया नाम: %2</translation>
    </message>
    <message>
        <source>smb://servidor/pasta</source>
        <translation>smb://server/folder</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>थंबनेल</translation>
    </message>
    <message>
        <source>smb://192.168.1.20/compartilhado (Windows/NAS) · afp://servidor.local · nfs://servidor/exportacao · https://webdav.example.com/arquivos</source>
        <translation>smb://192.168.1.20/shared (Windows/NAS) · afp://server.local · nfs://server/export · https://webdav.example.com/files</translation>
    </message>
    <message>
        <source>Barra lateral</source>
        <translation>साइडबार</translation>
    </message>
    <message>
        <source>Abas</source>
        <translation>टैब</translation>
    </message>
    <message>
        <source>Item anterior</source>
        <translation>पिछला आइटम</translation>
    </message>
    <message>
        <source>Próximo item</source>
        <translation>अगला आइटम</translation>
    </message>
    <message>
        <source>Carregando imagem</source>
        <translation>चित्र लोड हो रहा है</translation>
    </message>
    <message>
        <source>Solte para adicionar à Mesa de trabalho</source>
        <translation>डेस्क में जोड़ने के लिए छोड़ें</translation>
    </message>
    <message>
        <source>Pastas → Acesso rápido · Apps → Apps · Arquivos → Favoritos</source>
        <translation>फ़ोल्डर → त्वरित पहुँच · ऐप्स → ऐप्स · फ़ाइलें → पसंदीदा</translation>
    </message>
    <message>
        <source>Boa noite</source>
        <translation>शुभ संध्या</translation>
    </message>
    <message>
        <source>Bom dia</source>
        <translation>सुप्रभात</translation>
    </message>
    <message>
        <source>Boa tarde</source>
        <translation>नमस्कार</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rolagem</source>
        <translation>स्क्रॉल</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Ver todas as seções numa rolagem ou uma seção por aba</source>
        <translation>सभी अनुभाग एक ही स्क्रॉल में या हर टैब में एक अनुभाग देखें</translation>
    </message>
    <message>
        <source>Crie uma seção sua e arraste arquivos, pastas e apps para ela</source>
        <translation>अपना अनुभाग बनाएँ और उसमें फ़ाइलें, फ़ोल्डर और ऐप्स खींचकर लाएँ</translation>
    </message>
    <message>
        <source>Clique duplo para renomear · arraste para reordenar · solte itens aqui</source>
        <translation>नाम बदलने के लिए डबल-क्लिक · क्रम बदलने के लिए खींचें · आइटम यहाँ छोड़ें</translation>
    </message>
    <message>
        <source>Todas as seções</source>
        <translation>सभी अनुभाग</translation>
    </message>
    <message>
        <source>Renomear seção</source>
        <translation>अनुभाग का नाम बदलें</translation>
    </message>
    <message>
        <source>Nova seção depois desta</source>
        <translation>इसके बाद नया अनुभाग</translation>
    </message>
    <message>
        <source>Excluir seção</source>
        <translation>अनुभाग हटाएँ</translation>
    </message>
    <message>
        <source>Seções</source>
        <translation>अनुभाग</translation>
    </message>
    <message>
        <source>Tudo</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>Nome da seção</source>
        <translation>अनुभाग का नाम</translation>
    </message>
    <message>
        <source>Arraste para mudar a ordem das seções</source>
        <translation>अनुभागों का क्रम बदलने के लिए खींचें</translation>
    </message>
    <message>
        <source>Clique duplo para renomear</source>
        <translation>नाम बदलने के लिए डबल-क्लिक करें</translation>
    </message>
    <message>
        <source>Voltar ao nome original (%1)</source>
        <translation>मूल नाम पर लौटें (%1)</translation>
    </message>
    <message>
        <source>Nova seção abaixo</source>
        <translation>नीचे नया अनुभाग</translation>
    </message>
    <message>
        <source>Excluir seção…</source>
        <translation>अनुभाग हटाएँ…</translation>
    </message>
    <message>
        <source>Excluir a seção “%1”?</source>
        <translation>अनुभाग “%1” हटाएँ?</translation>
    </message>
    <message>
        <source>Analisar…</source>
        <translation>विश्लेषण करें…</translation>
    </message>
    <message>
        <source>Analisar novamente</source>
        <translation>फिर से विश्लेषण करें</translation>
    </message>
    <message>
        <source>Analisado %1</source>
        <translation>विश्लेषण: %1</translation>
    </message>
    <message>
        <source>Analisar este disco</source>
        <translation>इस डिस्क का विश्लेषण करें</translation>
    </message>
    <message>
        <source>Pasta atual (%1)</source>
        <translation>वर्तमान फ़ोल्डर (%1)</translation>
    </message>
    <message>
        <source>Disco inteiro: %1</source>
        <translation>पूरी डिस्क: %1</translation>
    </message>
    <message>
        <source>Escolher pasta…</source>
        <translation>फ़ोल्डर चुनें…</translation>
    </message>
    <message>
        <source>Escolher pasta</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Analisar</source>
        <translation>विश्लेषण करें</translation>
    </message>
    <message>
        <source>Mover %1 itens para a Lixeira</source>
        <translation>%1 आइटम रद्दी में ले जाएँ</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 (%2) vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 (%2) रद्दी में जाएँगे। जगह असल में तभी खाली होगी जब रद्दी खाली की जाएगी। Ctrl+Z से पूर्ववत किया जा सकता है।</translation>
    </message>
    <message>
        <source>%1 vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>%1 रद्दी में जाएँगे। जगह असल में तभी खाली होगी जब रद्दी खाली की जाएगी। Ctrl+Z से पूर्ववत किया जा सकता है।</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>o disco inteiro</source>
        <translation>पूरी डिस्क</translation>
    </message>
    <message>
        <source>agora</source>
        <translation>अभी-अभी</translation>
    </message>
    <message>
        <source>há %1 minuto</source>
        <translation>%1 मिनट पहले</translation>
    </message>
    <message>
        <source>há %1 minutos</source>
        <translation>%1 मिनट पहले</translation>
    </message>
    <message>
        <source>há %1 hora</source>
        <translation>%1 घंटा पहले</translation>
    </message>
    <message>
        <source>há %1 horas</source>
        <translation>%1 घंटे पहले</translation>
    </message>
    <message>
        <source>ontem</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>há %1 dia</source>
        <translation>%1 दिन पहले</translation>
    </message>
    <message>
        <source>há %1 dias</source>
        <translation>%1 दिन पहले</translation>
    </message>
    <message>
        <source>há %1 semana</source>
        <translation>%1 सप्ताह पहले</translation>
    </message>
    <message>
        <source>há %1 semanas</source>
        <translation>%1 सप्ताह पहले</translation>
    </message>
    <message>
        <source>há %1 mês</source>
        <translation>%1 महीना पहले</translation>
    </message>
    <message>
        <source>há %1 meses</source>
        <translation>%1 महीने पहले</translation>
    </message>
    <message>
        <source>há %1 ano</source>
        <translation>%1 वर्ष पहले</translation>
    </message>
    <message>
        <source>há %1 anos</source>
        <translation>%1 वर्ष पहले</translation>
    </message>
    <message>
        <source>Outros itens menores (%1 arquivos)</source>
        <translation>अन्य छोटे आइटम (%1 फ़ाइलें)</translation>
    </message>
    <message>
        <source>%1 arq.</source>
        <translation>%1 फ़ाइलें</translation>
    </message>
    <message>
        <source>Por tipo</source>
        <translation>प्रकार के अनुसार</translation>
    </message>
    <message>
        <source>Gráfico por tipo</source>
        <translation>प्रकार के अनुसार चार्ट</translation>
    </message>
    <message>
        <source>no total</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>Descubra o que ocupa espaço</source>
        <translation>पता करें कि जगह किसने घेरी है</translation>
    </message>
    <message>
        <source>Escolha um disco acima ou uma pasta em “Analisar…”.</source>
        <translation>ऊपर कोई डिस्क चुनें या “विश्लेषण करें…” में कोई फ़ोल्डर।</translation>
    </message>
    <message>
        <source>Analisar a pasta pessoal</source>
        <translation>होम फ़ोल्डर का विश्लेषण करें</translation>
    </message>
    <message>
        <source>Análise em %1 s. Tamanhos = espaço ocupado no disco.</source>
        <translation>%1 सेकंड में विश्लेषण हुआ। आकार = डिस्क पर घेरी गई जगह।</translation>
    </message>
    <message>
        <source>Itens da pasta</source>
        <translation>फ़ोल्डर के आइटम</translation>
    </message>
    <message>
        <source>%1 — %2 arquivos</source>
        <translation>%1 — %2 फ़ाइलें</translation>
    </message>
    <message>
        <source>Mostrar a pasta em nova aba</source>
        <translation>फ़ोल्डर को नए टैब में दिखाएँ</translation>
    </message>
    <message>
        <source>Mover para a Lixeira…</source>
        <translation>रद्दी में ले जाएँ…</translation>
    </message>
    <message>
        <source>Maiores arquivos</source>
        <translation>सबसे बड़ी फ़ाइलें</translation>
    </message>
    <message>
        <source>Mostrar menos</source>
        <translation>कम दिखाएँ</translation>
    </message>
    <message>
        <source>Mostrar mais</source>
        <translation>और दिखाएँ</translation>
    </message>
    <message>
        <source>%1 arquivos — %2</source>
        <translation>%1 फ़ाइलें — %2</translation>
    </message>
    <message>
        <source>Analisando %1…</source>
        <translation>%1 का विश्लेषण हो रहा है…</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Atualizando a análise… %1</source>
        <translation>विश्लेषण अपडेट हो रहा है… %1</translation>
    </message>
    <message>
        <source>Mover para a Lixeira (Ctrl+Delete)</source>
        <translation>रद्दी में ले जाएँ (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Limpar seleção (Esc)</source>
        <translation>चयन हटाएँ (Esc)</translation>
    </message>
    <message>
        <source>%1 pasta(s) do sistema ou de outros usuários não puderam ser lidas por falta de permissão e não entram nos totais.</source>
        <translation>सिस्टम या अन्य उपयोगकर्ताओं के %1 फ़ोल्डर अनुमति न होने से पढ़े नहीं जा सके और कुल में शामिल नहीं हैं।</translation>
    </message>
    <message>
        <source>Ver quais pastas</source>
        <translation>कौन-से फ़ोल्डर, देखें</translation>
    </message>
    <message>
        <source>Clique para analisar o disco inteiro</source>
        <translation>पूरी डिस्क का विश्लेषण करने के लिए क्लिक करें</translation>
    </message>
    <message>
        <source>Detalhes do disco: marca, modelo, saúde, partições e swap</source>
        <translation>डिस्क विवरण: ब्रांड, मॉडल, स्वास्थ्य, विभाजन और स्वैप</translation>
    </message>
    <message>
        <source>%1 livres de %2</source>
        <translation>%2 में से %1 खाली</translation>
    </message>
    <message>
        <source>Arraste arquivos para cá para tê-los sempre à mão.</source>
        <translation>फ़ाइलों को हमेशा पास रखने के लिए उन्हें यहाँ खींचें।</translation>
    </message>
    <message>
        <source>Os arquivos que você abrir aparecerão aqui.</source>
        <translation>आप जो फ़ाइलें खोलेंगे, वे यहाँ दिखेंगी।</translation>
    </message>
    <message>
        <source>Livre no contêiner: %1</source>
        <translation>कंटेनर में खाली: %1</translation>
    </message>
    <message>
        <source>Arquivos de swap (%1, %2)</source>
        <translation>स्वैप फ़ाइलें (%1, %2)</translation>
    </message>
    <message>
        <source>Disco físico</source>
        <translation>भौतिक डिस्क</translation>
    </message>
    <message>
        <source>Partições — %1</source>
        <translation>विभाजन — %1</translation>
    </message>
    <message>
        <source>Swap (memória virtual)</source>
        <translation>स्वैप (वर्चुअल मेमोरी)</translation>
    </message>
    <message>
        <source>Atividade</source>
        <translation>गतिविधि</translation>
    </message>
    <message>
        <source>Detalhes do disco</source>
        <translation>डिस्क विवरण</translation>
    </message>
    <message>
        <source>Lendo informações do disco…</source>
        <translation>डिस्क की जानकारी पढ़ी जा रही है…</translation>
    </message>
    <message>
        <source>&amp;Refazer</source>
        <translation>फिर से करें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Nova janela</source>
        <translation>नई विंडो (&amp;N)</translation>
    </message>
    <message>
        <source>Nova &amp;aba</source>
        <translation>नया टैब (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Fechar aba</source>
        <translation>टैब बंद करें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Próxima aba</source>
        <translation>अगला टैब (&amp;X)</translation>
    </message>
    <message>
        <source>Aba an&amp;terior</source>
        <translation>पिछला टैब (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Conectar a servidor…</source>
        <translation>सर्वर से कनेक्ट करें (&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>बाहर जाएँ (&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Configurações…</source>
        <translation>सेटिंग्स (&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Permissões do Quillbrook…</source>
        <translation>Quillbrook अनुमतियाँ (&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Site do Quillbrook</source>
        <translation>Quillbrook वेबसाइट (&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Verificar atualizações…</source>
        <translation>अपडेट जाँचें (&amp;U)…</translation>
    </message>
    <message>
        <source>S&amp;obre o Quillbrook</source>
        <translation>Quillbrook के बारे में (&amp;A)</translation>
    </message>
    <message>
        <source>Só a seção sai da Mesa de trabalho. Os arquivos, pastas e apps continuam onde estão.</source>
        <translation>केवल अनुभाग डेस्क से हटेगा। फ़ाइलें, फ़ोल्डर और ऐप्स जहाँ हैं वहीं रहेंगे।</translation>
    </message>
    <message>
        <source>Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção.</source>
        <translation>फ़ाइलें, फ़ोल्डर या ऐप्स यहाँ खींचें — कहीं से भी या किसी दूसरे अनुभाग से।</translation>
    </message>
    <message>
        <source>Detalhes do disco — %1</source>
        <translation>डिस्क विवरण — %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Uso total</source>
        <translation>कुल उपयोग</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>Ocioso</source>
        <translation>निष्क्रिय</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>प्रक्रियाएँ</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>थ्रेड</translation>
    </message>
    <message>
        <source>Processos e threads aparecem depois de abrir a aba Processos uma vez.</source>
        <translation>प्रक्रियाएँ टैब एक बार खोलने के बाद प्रक्रियाएँ और थ्रेड दिखते हैं।</translation>
    </message>
    <message>
        <source>%1 núcleos — uso nos últimos 90 segundos</source>
        <translation>%1 कोर — पिछले 90 सेकंड का उपयोग</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>मेमोरी</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>संरचना</translation>
    </message>
    <message>
        <source>Conectada</source>
        <translation>आरक्षित</translation>
    </message>
    <message>
        <source>Comprimida</source>
        <translation>संपीड़ित</translation>
    </message>
    <message>
        <source>Arquivos em cache</source>
        <translation>कैश की गई फ़ाइलें</translation>
    </message>
    <message>
        <source>Swap usado</source>
        <translation>उपयोग किया गया स्वैप</translation>
    </message>
    <message>
        <source>A memória está apertada: o sistema está comprimindo e usando o disco (swap). Feche apps que não está usando — veja quem mais consome na aba Processos, ordenando por Memória.</source>
        <translation>मेमोरी कम पड़ रही है: सिस्टम डेटा संपीड़ित कर रहा है और डिस्क (स्वैप) का उपयोग कर रहा है। जिन ऐप्स का उपयोग नहीं कर रहे उन्हें बंद करें — प्रक्रियाएँ टैब में मेमोरी के अनुसार क्रमबद्ध करके देखें कि कौन सबसे ज़्यादा लेता है।</translation>
    </message>
    <message>
        <source>%1 em uso de %2</source>
        <translation>%2 में से %1 उपयोग में</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>डिस्क</translation>
    </message>
    <message>
        <source>Leitura e gravação de todos os discos</source>
        <translation>सभी डिस्कों पर पढ़ना और लिखना</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>पढ़ना</translation>
    </message>
    <message>
        <source>Gravação</source>
        <translation>लिखना</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>जगह</translation>
    </message>
    <message>
        <source>Ver o que ocupa espaço</source>
        <translation>देखें कि जगह किसने घेरी है</translation>
    </message>
    <message>
        <source>Rede</source>
        <translation>नेटवर्क</translation>
    </message>
    <message>
        <source>Todas as conexões (Wi-Fi, cabo, VPN)</source>
        <translation>सभी कनेक्शन (Wi-Fi, केबल, VPN)</translation>
    </message>
    <message>
        <source>Recebido</source>
        <translation>प्राप्त</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>भेजा गया</translation>
    </message>
    <message>
        <source>Recebendo ↓</source>
        <translation>प्राप्त हो रहा है ↓</translation>
    </message>
    <message>
        <source>Enviando ↑</source>
        <translation>भेजा जा रहा है ↑</translation>
    </message>
    <message>
        <source>Conectada (sistema)</source>
        <translation>आरक्षित (सिस्टम)</translation>
    </message>
    <message>
        <source>Desempenho</source>
        <translation>प्रदर्शन</translation>
    </message>
    <message>
        <source>Ligado há %1</source>
        <translation>चालू समय: %1</translation>
    </message>
    <message>
        <source>%1 núcleos</source>
        <translation>%1 कोर</translation>
    </message>
    <message>
        <source>L %1 · G %2</source>
        <translation>प %1 · लि %2</translation>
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
        <translation>मेरी प्रक्रियाएँ</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>“%1” não é um aplicativo confiável e não abre arquivos.</source>
        <translation>“%1” भरोसेमंद ऐप्लिकेशन नहीं है और कोई फ़ाइल नहीं खोलता।</translation>
    </message>
    <message>
        <source>em %1 minuto</source>
        <translation>%1 मिनट में</translation>
    </message>
    <message>
        <source>em %1 minutos</source>
        <translation>%1 मिनट में</translation>
    </message>
    <message>
        <source>em %1 hora</source>
        <translation>%1 घंटे में</translation>
    </message>
    <message>
        <source>em %1 horas</source>
        <translation>%1 घंटे में</translation>
    </message>
    <message>
        <source>em %1 dia</source>
        <translation>%1 दिन में</translation>
    </message>
    <message>
        <source>em %1 dias</source>
        <translation>%1 दिन में</translation>
    </message>
    <message>
        <source>em %1 semana</source>
        <translation>%1 सप्ताह में</translation>
    </message>
    <message>
        <source>em %1 semanas</source>
        <translation>%1 सप्ताह में</translation>
    </message>
    <message>
        <source>em %1 mês</source>
        <translation>%1 महीने में</translation>
    </message>
    <message>
        <source>em %1 meses</source>
        <translation>%1 महीने में</translation>
    </message>
    <message>
        <source>em %1 ano</source>
        <translation>%1 वर्ष में</translation>
    </message>
    <message>
        <source>em %1 anos</source>
        <translation>%1 वर्ष में</translation>
    </message>
    <message>
        <source>amanhã</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>próxima semana</source>
        <translation>अगले सप्ताह</translation>
    </message>
    <message>
        <source>semana passada</source>
        <translation>पिछले सप्ताह</translation>
    </message>
    <message>
        <source>próximo mês</source>
        <translation>अगले महीने</translation>
    </message>
    <message>
        <source>mês passado</source>
        <translation>पिछले महीने</translation>
    </message>
    <message>
        <source>próximo ano</source>
        <translation>अगले वर्ष</translation>
    </message>
    <message>
        <source>ano passado</source>
        <translation>पिछले वर्ष</translation>
    </message>
    <message>
        <source>Remover dos Recentes</source>
        <translation>हालिया से हटाएँ</translation>
    </message>
    <message>
        <source>Abrir local</source>
        <translation>स्थान खोलें</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Forçar</source>
        <translation>ज़बरदस्ती बंद करें</translation>
    </message>
    <message>
        <source>Lendo processos…</source>
        <translation>प्रक्रियाएँ पढ़ी जा रही हैं…</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU:</translation>
    </message>
    <message>
        <source>Memória:</source>
        <translation>मेमोरी:</translation>
    </message>
    <message>
        <source>Caminhos de processos de outros usuários só aparecem com privilégios de administrador.</source>
        <translation>अन्य उपयोगकर्ताओं की प्रक्रियाओं के पथ केवल व्यवस्थापक अधिकारों के साथ दिखते हैं।</translation>
    </message>
    <message>
        <source>Processos: %1</source>
        <translation>प्रक्रियाएँ: %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>थ्रेड: %1</translation>
    </message>
    <message>
        <source>Forçar encerramento</source>
        <translation>ज़बरदस्ती बंद करें</translation>
    </message>
    <message>
        <source>Abrir local em nova aba</source>
        <translation>स्थान नए टैब में खोलें</translation>
    </message>
    <message>
        <source>Forçar o encerramento?</source>
        <translation>ज़बरदस्ती बंद करें?</translation>
    </message>
    <message>
        <source>Encerrar processo?</source>
        <translation>प्रक्रिया बंद करें?</translation>
    </message>
    <message>
        <source>“%1” será fechado imediatamente. Trabalho não salvo será perdido.</source>
        <translation>“%1” तुरंत बंद हो जाएगा। बिना सहेजा काम खो जाएगा।</translation>
    </message>
    <message>
        <source>“%1” será solicitado a fechar (o app pode pedir para salvar).</source>
        <translation>“%1” से बंद होने के लिए कहा जाएगा (ऐप सहेजने के लिए पूछ सकता है)।</translation>
    </message>
    <message>
        <source>A cópia anterior não pôde ir para a Lixeira.</source>
        <translation>पिछली कॉपी रद्दी में नहीं जा सकी।</translation>
    </message>
    <message>
        <source>O arquivo baixado não confere com a atualização anunciada.</source>
        <translation>डाउनलोड की गई फ़ाइल घोषित अपडेट से मेल नहीं खाती।</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações não pôde ser lida.</source>
        <translation>अपडेट सर्वर का जवाब पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>O endereço de atualizações não usa uma conexão segura (https).</source>
        <translation>अपडेट का पता सुरक्षित कनेक्शन (https) का उपयोग नहीं करता।</translation>
    </message>
    <message>
        <source>O servidor de atualizações respondeu com o código %1.</source>
        <translation>अपडेट सर्वर ने कोड %1 के साथ जवाब दिया।</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações é grande demais.</source>
        <translation>अपडेट सर्वर का जवाब बहुत बड़ा है।</translation>
    </message>
    <message>
        <source>“%1” não é um programa que possa ser aberto.</source>
        <translation>“%1” ऐसा प्रोग्राम नहीं है जिसे खोला जा सके।</translation>
    </message>
    <message>
        <source>O processo a esperar é inválido.</source>
        <translation>जिस प्रक्रिया की प्रतीक्षा करनी है, वह अमान्य है।</translation>
    </message>
    <message>
        <source>O programa que reabre o Quillbrook não pôde ser iniciado: %1</source>
        <translation>Quillbrook को फिर से खोलने वाला प्रोग्राम शुरू नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Remover da seção</source>
        <translation>अनुभाग से हटाएँ</translation>
    </message>
    <message>
        <source>Remover da Mesa de trabalho</source>
        <translation>डेस्क से हटाएँ</translation>
    </message>
    <message>
        <source>Remover da seção (o arquivo continua no lugar)</source>
        <translation>अनुभाग से हटाएँ (फ़ाइल अपनी जगह रहेगी)</translation>
    </message>
    <message>
        <source>Remover desta lista</source>
        <translation>इस सूची से हटाएँ</translation>
    </message>
    <message>
        <source>Fixar pasta…</source>
        <translation>फ़ोल्डर पिन करें…</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>आइकन</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>सूची</translation>
    </message>
    <message>
        <source>Adicionar app…</source>
        <translation>ऐप जोड़ें…</translation>
    </message>
    <message>
        <source>Privacidade dos Recentes</source>
        <translation>हालिया की गोपनीयता</translation>
    </message>
    <message>
        <source>Nenhuma pasta fixada. Arraste pastas para cá ou use “Fixar pasta…”.</source>
        <translation>कोई फ़ोल्डर पिन नहीं है। फ़ोल्डर यहाँ खींचें या “फ़ोल्डर पिन करें…” का उपयोग करें।</translation>
    </message>
    <message>
        <source>Arraste aplicativos da pasta Aplicativos para cá ou use “Adicionar app…”. Soltar um arquivo em cima de um app abre o arquivo com ele.</source>
        <translation>ऐप्लिकेशन यहाँ खींचें या “ऐप जोड़ें…” का उपयोग करें। किसी ऐप पर फ़ाइल छोड़ने से वह फ़ाइल उसी ऐप में खुलती है।</translation>
    </message>
    <message>
        <source>Os arquivos recentes aparecem depois de configurar as permissões.</source>
        <translation>अनुमतियाँ सेट करने के बाद हालिया फ़ाइलें दिखेंगी।</translation>
    </message>
    <message>
        <source>Configurar…</source>
        <translation>सेट करें…</translation>
    </message>
    <message>
        <source>Fixar</source>
        <translation>पिन करें</translation>
    </message>
    <message>
        <source>Aplicativos (*.desktop)</source>
        <translation>ऐप्लिकेशन (*.desktop)</translation>
    </message>
    <message>
        <source>Limpar Recentes…</source>
        <translation>हालिया साफ़ करें…</translation>
    </message>
    <message>
        <source>Ocultar Recentes (e parar de registrar)</source>
        <translation>हालिया छिपाएँ (और दर्ज करना बंद करें)</translation>
    </message>
    <message>
        <source>Para mostrar de novo: Configurações → Geral → Privacidade</source>
        <translation>फिर से दिखाने के लिए: सेटिंग्स → सामान्य → गोपनीयता</translation>
    </message>
    <message>
        <source>Limpar os Recentes?</source>
        <translation>हालिया साफ़ करें?</translation>
    </message>
    <message>
        <source>A lista de arquivos usados recentemente é apagada. Nenhum arquivo é excluído.</source>
        <translation>हाल में उपयोग की गई फ़ाइलों की सूची मिटा दी जाएगी। कोई फ़ाइल नहीं हटेगी।</translation>
    </message>
    <message>
        <source>Limpar Recentes</source>
        <translation>हालिया साफ़ करें</translation>
    </message>
    <message>
        <source>&amp;Instalar atualizações automaticamente</source>
        <translation>अपडेट स्वचालित रूप से इंस्टॉल करें (&amp;I)</translation>
    </message>
    <message>
        <source>Mover o Quillbrook para a pasta Aplicativos?</source>
        <translation>Quillbrook को ऐप्लिकेशन फ़ोल्डर में ले जाएँ?</translation>
    </message>
    <message>
        <source>Assim ele aparece no menu de aplicativos e se atualiza sozinho. Fora da pasta Aplicativos, ele fica onde foi baixado.</source>
        <translation>तब यह ऐप्लिकेशन मेनू में दिखेगा और अपने आप अपडेट होगा। ऐप्लिकेशन फ़ोल्डर के बाहर यह वहीं रहता है जहाँ डाउनलोड हुआ था।</translation>
    </message>
    <message>
        <source>Mover para Aplicativos</source>
        <translation>ऐप्लिकेशन में ले जाएँ</translation>
    </message>
    <message>
        <source>Agora não</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>Não perguntar de novo</source>
        <translation>फिर से न पूछें</translation>
    </message>
    <message>
        <source>Não foi possível mover o Quillbrook.</source>
        <translation>Quillbrook को ले जाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>Copie o Quillbrook para a pasta Applications da sua pasta pessoal e abra-o de lá.</source>
        <translation>Quillbrook को अपने होम फ़ोल्डर के Applications फ़ोल्डर में कॉपी करें और वहीं से खोलें।</translation>
    </message>
    <message>
        <source>Você está usando a versão mais recente.</source>
        <translation>आपके पास नवीनतम संस्करण है।</translation>
    </message>
    <message>
        <source>O Quillbrook %1 é a versão mais recente disponível.</source>
        <translation>Quillbrook %1 उपलब्ध नवीनतम संस्करण है।</translation>
    </message>
    <message>
        <source>Não foi possível procurar atualizações.</source>
        <translation>अपडेट की जाँच नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Não foi possível instalar a atualização.</source>
        <translation>अपडेट इंस्टॉल नहीं हो सका।</translation>
    </message>
    <message>
        <source>Atualização do Quillbrook</source>
        <translation>Quillbrook अपडेट</translation>
    </message>
    <message>
        <source>Uma nova versão do Quillbrook está disponível!</source>
        <translation>Quillbrook का नया संस्करण उपलब्ध है!</translation>
    </message>
    <message>
        <source>O Quillbrook %1 está disponível — você tem a versão %2.</source>
        <translation>Quillbrook %1 उपलब्ध है — आपके पास संस्करण %2 है।</translation>
    </message>
    <message>
        <source>Notas da versão</source>
        <translation>रिलीज़ नोट्स</translation>
    </message>
    <message>
        <source>Instalar atualização</source>
        <translation>अपडेट इंस्टॉल करें</translation>
    </message>
    <message>
        <source>Abrir página de download</source>
        <translation>डाउनलोड पेज खोलें</translation>
    </message>
    <message>
        <source>O Quillbrook %1 foi instalado.</source>
        <translation>Quillbrook %1 इंस्टॉल हो गया है।</translation>
    </message>
    <message>
        <source>Reinicie o Quillbrook para usar a nova versão.</source>
        <translation>नया संस्करण उपयोग करने के लिए Quillbrook को पुनः आरंभ करें।</translation>
    </message>
    <message>
        <source>Reiniciar agora</source>
        <translation>अभी पुनः आरंभ करें</translation>
    </message>
    <message>
        <source>Mais tarde</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>Um gerenciador de arquivos com abas, feito para Linux.</source>
        <translation>टैब वाला फ़ाइल मैनेजर, Linux के लिए बना।</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>संस्करण %1</translation>
    </message>
    <message>
        <source>Versão %1 (%2)</source>
        <translation>संस्करण %1 (%2)</translation>
    </message>
    <message>
        <source>Desenvolvido por</source>
        <translation>विकासकर्ता</translation>
    </message>
    <message>
        <source>Verificar atualizações…</source>
        <translation>अपडेट जाँचें…</translation>
    </message>
    <message>
        <source>Automático — %1</source>
        <translation>स्वचालित — %1</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>O idioma muda depois de reabrir o Quillbrook.</source>
        <translation>Quillbrook फिर से खोलने के बाद भाषा बदलेगी।</translation>
    </message>
    <message>
        <source>Reabrir agora</source>
        <translation>अभी फिर से खोलें</translation>
    </message>
    <message>
        <source>Abrir novas janelas em</source>
        <translation>नई विंडो इसमें खोलें</translation>
    </message>
    <message>
        <source>Exibição padrão</source>
        <translation>डिफ़ॉल्ट दृश्य</translation>
    </message>
    <message>
        <source>Mostrar itens ocultos</source>
        <translation>छिपे हुए आइटम दिखाएँ</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no visualizador do Quillbrook</source>
        <translation>फ़ोटो और वीडियो Quillbrook के व्यूअर में खोलें</translation>
    </message>
    <message>
        <source>Pedir confirmação antes de mover para a Lixeira</source>
        <translation>रद्दी में ले जाने से पहले पूछें</translation>
    </message>
    <message>
        <source>As mudanças valem para as próximas abas e janelas.</source>
        <translation>बदलाव नए टैब और विंडो पर लागू होते हैं।</translation>
    </message>
    <message>
        <source>Privacidade</source>
        <translation>गोपनीयता</translation>
    </message>
    <message>
        <source>Mostrar arquivos recentes na Mesa de trabalho</source>
        <translation>डेस्क पर हालिया फ़ाइलें दिखाएँ</translation>
    </message>
    <message>
        <source>Desligado, o Quillbrook não mostra nem registra os arquivos que você abre.</source>
        <translation>बंद होने पर Quillbrook आपकी खोली गई फ़ाइलें न दिखाता है, न दर्ज करता है।</translation>
    </message>
    <message>
        <source>Limpar histórico de Recentes</source>
        <translation>हालिया का इतिहास साफ़ करें</translation>
    </message>
    <message>
        <source>Limpo</source>
        <translation>साफ़ किया गया</translation>
    </message>
    <message>
        <source>Acesso Total ao Disco</source>
        <translation>पूर्ण डिस्क पहुँच</translation>
    </message>
    <message>
        <source>Necessário para ver a Lixeira, pastas protegidas do sistema e para o Uso do disco contar tudo. Depois de ativar, feche e abra o Quillbrook.</source>
        <translation>रद्दी और सिस्टम के सुरक्षित फ़ोल्डर देखने के लिए, और डिस्क उपयोग में सब कुछ गिनने के लिए ज़रूरी। चालू करने के बाद Quillbrook बंद करके फिर से खोलें।</translation>
    </message>
    <message>
        <source>Abrir o assistente de permissões…</source>
        <translation>अनुमति सहायक खोलें…</translation>
    </message>
    <message>
        <source>Mostrar a pasta da Lixeira</source>
        <translation>रद्दी फ़ोल्डर दिखाएँ</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>फिर से जाँचें</translation>
    </message>
    <message>
        <source>Bem-vindo ao Quillbrook</source>
        <translation>Quillbrook में आपका स्वागत है</translation>
    </message>
    <message>
        <source>Para funcionar como um gerenciador de arquivos completo, o Quillbrook precisa de algumas permissões do sistema. Você pode mudar tudo depois em Configurações → Permissões.</source>
        <translation>पूरे फ़ाइल मैनेजर की तरह काम करने के लिए Quillbrook को सिस्टम से कुछ अनुमतियाँ चाहिए। आप बाद में सेटिंग्स → अनुमतियाँ में सब कुछ बदल सकते हैं।</translation>
    </message>
    <message>
        <source>Libera a Lixeira, as pastas protegidas e o Uso do disco completo — sem avisos pasta por pasta.</source>
        <translation>रद्दी, सुरक्षित फ़ोल्डर और पूरा डिस्क उपयोग खोलता है — हर फ़ोल्डर के लिए अलग से पूछे बिना।</translation>
    </message>
    <message>
        <source>Controlar o gerenciador de arquivos</source>
        <translation>फ़ाइल मैनेजर को नियंत्रित करें</translation>
    </message>
    <message>
        <source>Usado para “Esvaziar Lixeira” em todos os discos.</source>
        <translation>सभी डिस्कों पर “रद्दी खाली करें” के लिए उपयोग होता है।</translation>
    </message>
    <message>
        <source>Controlar o Terminal</source>
        <translation>टर्मिनल को नियंत्रित करें</translation>
    </message>
    <message>
        <source>Usado em “Abrir no Terminal” para deixar o nome do arquivo já digitado.</source>
        <translation>“टर्मिनल में खोलें” में फ़ाइल का नाम पहले से टाइप करने के लिए उपयोग होता है।</translation>
    </message>
    <message>
        <source>Na pasta que se abriu, a pasta **Trash** precisa ser sua e permitir leitura e escrita. Corrija as permissões dela e reabra o Quillbrook.</source>
        <translation>खुले हुए फ़ोल्डर में, **Trash** फ़ोल्डर आपका होना चाहिए और उसमें पढ़ने-लिखने की अनुमति होनी चाहिए। उसकी अनुमतियाँ ठीक करें और Quillbrook फिर से खोलें।</translation>
    </message>
    <message>
        <source>Já corrigi — reabrir o Quillbrook</source>
        <translation>ठीक कर दिया — Quillbrook फिर से खोलें</translation>
    </message>
    <message>
        <source>Pular por enquanto</source>
        <translation>अभी के लिए छोड़ें</translation>
    </message>
    <message>
        <source>Não mostrar de novo</source>
        <translation>फिर से न दिखाएँ</translation>
    </message>
    <message>
        <source>Sem isso, este assistente aparece ao abrir o Quillbrook enquanto faltar o Acesso Total ao Disco</source>
        <translation>इसके बिना, जब तक पूर्ण डिस्क पहुँच नहीं मिलती, Quillbrook खुलने पर यह सहायक दिखता रहेगा</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Permitir tudo</source>
        <translation>सभी की अनुमति दें</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Atualizações</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>अनुमतियाँ</translation>
    </message>
    <message>
        <source>O Quillbrook não pôde ser reaberto e continua aberto.</source>
        <translation>Quillbrook फिर से नहीं खुल सका और खुला ही रहेगा।</translation>
    </message>
    <message>
        <source>A pasta da Lixeira não pôde ser mostrada.</source>
        <translation>रद्दी फ़ोल्डर दिखाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>Instalar atualizações automaticamente</source>
        <translation>अपडेट स्वचालित रूप से इंस्टॉल करें</translation>
    </message>
    <message>
        <source>Verificar atualizações agora</source>
        <translation>अभी अपडेट जाँचें</translation>
    </message>
    <message>
        <source>O Quillbrook procura versões novas ao abrir e a cada hora. Quando há, aparece um aviso com as novidades.</source>
        <translation>Quillbrook खुलने पर और हर घंटे नए संस्करण खोजता है। नया संस्करण होने पर उसकी जानकारी के साथ एक सूचना दिखती है।</translation>
    </message>
    <message>
        <source>Esta versão do Quillbrook não procura atualizações.</source>
        <translation>Quillbrook का यह संस्करण अपडेट नहीं खोजता।</translation>
    </message>
    <message>
        <source>O anúncio da atualização não indica onde obtê-la.</source>
        <translation>अपडेट की घोषणा में यह नहीं बताया गया कि इसे कहाँ से पाएँ।</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Buscar processo ou PID</source>
        <translation>प्रक्रिया या PID खोजें</translation>
    </message>
    <message>
        <source>Quillbrook</source>
        <translation>Quillbrook</translation>
    </message>
    <message>
        <source>A nova versão abre da próxima vez que você abrir o Quillbrook.</source>
        <translation>अगली बार Quillbrook खोलने पर नया संस्करण खुलेगा।</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation>%1 (&amp;U)</translation>
    </message>
    <message>
        <source>Não foi possível carregar o suporte de rede.</source>
        <translation>नेटवर्क समर्थन लोड नहीं किया जा सका।</translation>
    </message>
</context>
</TS>
