<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="pt_BR">
<context>
    <name>Quillbrook</name>
    <message>
        <source>Pasta de arquivos</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Relevância</source>
        <translation>الصلة</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Data de modificação</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Mesa de trabalho</source>
        <translation>طاولة العمل</translation>
    </message>
    <message>
        <source>Pasta pessoal</source>
        <translation>المجلد الشخصي</translation>
    </message>
    <message>
        <source>Última pasta aberta</source>
        <translation>آخر مجلد مفتوح</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Ícones extra grandes</source>
        <translation>أيقونات كبيرة جدًا</translation>
    </message>
    <message>
        <source>Ícones grandes</source>
        <translation>أيقونات كبيرة</translation>
    </message>
    <message>
        <source>Ícones médios</source>
        <translation>أيقونات متوسطة</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>صفر KB</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>Você não tem permissão para ver o conteúdo da pasta “%1”.</source>
        <translation>ليس لديك إذن لعرض محتويات المجلد «%1».</translation>
    </message>
    <message>
        <source>A pasta “%1” não existe mais.</source>
        <translation>لم يعد المجلد «%1» موجودًا.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a pasta “%1”: %2</source>
        <translation>تعذّر فتح المجلد «%1»: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo ZIP.</source>
        <translation>تعذّر إنشاء أرشيف ZIP.</translation>
    </message>
    <message>
        <source>Não foi possível extrair “%1”.</source>
        <translation>تعذّر استخراج «%1».</translation>
    </message>
    <message>
        <source>O Quillbrook não encontrou “%1”. Verifique o caminho e tente novamente.</source>
        <translation>لم يعثر Quillbrook على «%1». تحقق من المسار وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Lixeira</source>
        <translation>سلة المهملات</translation>
    </message>
    <message>
        <source>Uso do disco</source>
        <translation>استخدام القرص</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>مراقب النظام</translation>
    </message>
    <message>
        <source>Resultados da pesquisa em %1</source>
        <translation>نتائج البحث في %1</translation>
    </message>
    <message>
        <source>já existe um item chamado “%1”</source>
        <translation>يوجد عنصر باسم «%1» بالفعل</translation>
    </message>
    <message>
        <source>Não foi possível criar “%1”: %2</source>
        <translation>تعذّر إنشاء «%1»: %2</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Não foi possível renomear “%1”: %2</source>
        <translation>تعذّرت إعادة تسمية «%1»: %2</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Mover para cá</source>
        <translation>نقل إلى هنا</translation>
    </message>
    <message>
        <source>Para onde tirar “%1” da Lixeira?</source>
        <translation>إلى أين يُعاد «%1» عند إخراجه من سلة المهملات؟</translation>
    </message>
    <message>
        <source>Para onde tirar %1 itens da Lixeira?</source>
        <translation>إلى أين تُعاد %1 عناصر عند إخراجها من سلة المهملات؟</translation>
    </message>
    <message>
        <source>Escolha o app para abrir “%1”</source>
        <translation>اختر التطبيق لفتح «%1»</translation>
    </message>
    <message>
        <source>Permitido</source>
        <translation>مسموح</translation>
    </message>
    <message>
        <source>Negado</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>Ainda não pedido</source>
        <translation>لم يُطلب بعد</translation>
    </message>
    <message>
        <source>Verificando…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>Área de Trabalho</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Imagens</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Músicas</source>
        <translation>الموسيقى</translation>
    </message>
    <message>
        <source>Vídeos</source>
        <translation>الفيديوهات</translation>
    </message>
    <message>
        <source>Compactar</source>
        <translation>ضغط</translation>
    </message>
    <message>
        <source>Extrair</source>
        <translation>استخراج</translation>
    </message>
    <message>
        <source>Só o nome</source>
        <translation>الاسم فقط</translation>
    </message>
    <message>
        <source>Só a extensão</source>
        <translation>الامتداد فقط</translation>
    </message>
    <message>
        <source>Nome e extensão</source>
        <translation>الاسم والامتداد</translation>
    </message>
    <message>
        <source>Manter</source>
        <translation>إبقاء</translation>
    </message>
    <message>
        <source>minúsculas</source>
        <translation>أحرف صغيرة</translation>
    </message>
    <message>
        <source>MAIÚSCULAS</source>
        <translation>أحرف كبيرة</translation>
    </message>
    <message>
        <source>Primeira Letra Maiúscula</source>
        <translation>أول حرف كبير</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… و%1 أخرى</translation>
    </message>
    <message>
        <source>O destino “%1” já tem um item chamado:</source>
        <translation>تحتوي الوجهة «%1» بالفعل على عنصر باسم:</translation>
    </message>
    <message>
        <source>O destino “%1” já tem %2 itens com estes nomes:</source>
        <translation>تحتوي الوجهة «%1» بالفعل على %2 عناصر بهذه الأسماء:</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/ث</translation>
    </message>
    <message>
        <source>restam %1</source>
        <translation>المتبقي %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 د %2 ث</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source> - Cópia</source>
        <translation> - نسخة</translation>
    </message>
    <message>
        <source> - Cópia (%1)</source>
        <translation> - نسخة (%1)</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>تراجع عن %1</translation>
    </message>
    <message>
        <source>Não foi possível apagar “%1”: %2</source>
        <translation>تعذّر حذف «%1»: %2</translation>
    </message>
    <message>
        <source>Não foi possível esvaziar a Lixeira: %1</source>
        <translation>تعذّر إفراغ سلة المهملات: %1</translation>
    </message>
    <message>
        <source>Operação cancelada.</source>
        <translation>أُلغيت العملية.</translation>
    </message>
    <message>
        <source>“%1” é um socket ou um dispositivo, que não pode ser copiado</source>
        <translation>«%1» مقبس أو جهاز، ولا يمكن نسخه</translation>
    </message>
    <message>
        <source>a pasta “%1” aparece dentro de si mesma</source>
        <translation>المجلد «%1» يظهر داخل نفسه</translation>
    </message>
    <message>
        <source>Não foi possível copiar “%1”: %2</source>
        <translation>تعذّر نسخ «%1»: %2</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1”: %2</source>
        <translation>تعذّر نقل «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” foi copiado, mas o original não pôde ser apagado: %2</source>
        <translation>نُسخ «%1»، لكن تعذّرت إزالة الأصل: %2</translation>
    </message>
    <message>
        <source>Não é possível mover “%1” para dentro de si mesmo.</source>
        <translation>لا يمكن نقل «%1» إلى داخل نفسه.</translation>
    </message>
    <message>
        <source>Não é possível copiar “%1” para dentro de si mesmo.</source>
        <translation>لا يمكن نسخ «%1» إلى داخل نفسه.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1” por ele mesmo.</source>
        <translation>لا يمكن استبدال «%1» بنفسه.</translation>
    </message>
    <message>
        <source>Não é possível substituir “%1”, porque ele contém o item que o substituiria.</source>
        <translation>لا يمكن استبدال «%1» لأنه يحتوي على العنصر الذي سيحل محله.</translation>
    </message>
    <message>
        <source>O item substituído “%1” ficou na Lixeira: %2</source>
        <translation>تُرك العنصر المستبدَل «%1» في سلة المهملات: %2</translation>
    </message>
    <message>
        <source>Não foi possível tirar “%1” da Lixeira: %2</source>
        <translation>تعذّر إخراج «%1» من سلة المهملات: %2</translation>
    </message>
    <message>
        <source>Não foi possível pôr “%1” de volta: já existe um item com esse nome em “%2”.</source>
        <translation>تعذّرت إعادة «%1»: يوجد عنصر بهذا الاسم في «%2» بالفعل.</translation>
    </message>
    <message>
        <source>Movendo “%1” para %2</source>
        <translation>نقل «%1» إلى %2</translation>
    </message>
    <message>
        <source>Copiando “%1” para %2</source>
        <translation>نسخ «%1» إلى %2</translation>
    </message>
    <message>
        <source>Movendo “%1” para a Lixeira</source>
        <translation>نقل «%1» إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Movendo %1 itens para a Lixeira</source>
        <translation>نقل %1 عناصر إلى سلة المهملات</translation>
    </message>
    <message>
        <source>%1 de %2 itens</source>
        <translation>%1 من %2 عناصر</translation>
    </message>
    <message>
        <source>Movendo %1 itens para %2</source>
        <translation>نقل %1 عناصر إلى %2</translation>
    </message>
    <message>
        <source>Copiando %1 itens para %2</source>
        <translation>نسخ %1 عناصر إلى %2</translation>
    </message>
    <message>
        <source>Mover</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Não foi possível desfazer %1 completamente.</source>
        <translation>تعذّر التراجع عن %1 بالكامل.</translation>
    </message>
    <message>
        <source>Nenhum navegador está instalado para abrir “%1”.</source>
        <translation>لا يوجد متصفح ويب مثبّت لفتح «%1».</translation>
    </message>
    <message>
        <source>Nenhum aplicativo sabe abrir “%1”.</source>
        <translation>لا يوجد تطبيق يمكنه فتح «%1».</translation>
    </message>
    <message>
        <source>Não foi possível abrir “%1”: %2</source>
        <translation>تعذّر فتح «%1»: %2</translation>
    </message>
    <message>
        <source>O aplicativo “%1” não foi encontrado.</source>
        <translation>لم يُعثر على التطبيق «%1».</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode ficar vazio.</source>
        <translation>لا يمكن أن يكون اسم الملف فارغًا.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere /</source>
        <translation>لا يمكن أن يحتوي اسم الملف على الحرف /</translation>
    </message>
    <message>
        <source>“%1” não pode ser usado como nome de arquivo.</source>
        <translation>لا يمكن استخدام «%1» اسمًا لملف.</translation>
    </message>
    <message>
        <source>O nome do arquivo não pode conter o caractere nulo.</source>
        <translation>لا يمكن أن يحتوي اسم الملف على الحرف الفارغ (null).</translation>
    </message>
    <message>
        <source>O nome do arquivo é longo demais.</source>
        <translation>اسم الملف طويل جدًا.</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Não foi possível abrir o terminal.</source>
        <translation>تعذّر فتح الطرفية.</translation>
    </message>
    <message>
        <source>Nenhum emulador de terminal foi encontrado.</source>
        <translation>لم يُعثر على محاكي طرفية.</translation>
    </message>
    <message>
        <source>Não foi possível preparar o terminal: %1</source>
        <translation>تعذّر تجهيز الطرفية: %1</translation>
    </message>
    <message>
        <source>a pasta %1 não pertence ao usuário</source>
        <translation>المجلد %1 لا يخص المستخدم</translation>
    </message>
    <message>
        <source>não há pasta de execução do usuário</source>
        <translation>لا يوجد مجلد تشغيل للمستخدم</translation>
    </message>
    <message>
        <source>“%1” já está na Lixeira.</source>
        <translation>«%1» موجود في سلة المهملات بالفعل.</translation>
    </message>
    <message>
        <source>“%1” faz parte da Lixeira e não pode ir para ela.</source>
        <translation>«%1» جزء من سلة المهملات ولا يمكن نقله إليها.</translation>
    </message>
    <message>
        <source>O volume de “%1” não tem uma Lixeira que o Quillbrook possa usar.</source>
        <translation>ليس لوحدة تخزين «%1» سلة مهملات يمكن لـ Quillbrook استخدامها.</translation>
    </message>
    <message>
        <source>Não foi possível mover “%1” para a Lixeira: %2</source>
        <translation>تعذّر نقل «%1» إلى سلة المهملات: %2</translation>
    </message>
    <message>
        <source>; ficou como “%1”</source>
        <translation>؛ أصبح اسمه «%1»</translation>
    </message>
    <message>
        <source>Fotos e imagens</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Músicas e áudio</source>
        <translation>الموسيقى والصوت</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>Compactados e instaladores</source>
        <translation>الأرشيفات وبرامج التثبيت</translation>
    </message>
    <message>
        <source>Desenvolvimento</source>
        <translation>التطوير</translation>
    </message>
    <message>
        <source>Caches e temporários</source>
        <translation>الذاكرة المؤقتة والملفات المؤقتة</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Não foi possível analisar “%1”: %2</source>
        <translation>تعذّر تحليل «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” é um volume e não pode ir para a Lixeira.</source>
        <translation>«%1» وحدة تخزين ولا يمكن نقلها إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>A pasta pessoal não pode ir para a Lixeira.</source>
        <translation>لا يمكن نقل المجلد الشخصي إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>“%1” é a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>«%1» هو المجلد قيد التحليل ولا يمكن نقله إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Não há programa para compartilhar os arquivos.</source>
        <translation>لا يوجد برنامج لمشاركة الملفات معه.</translation>
    </message>
    <message>
        <source>Não foi possível compartilhar: %1</source>
        <translation>تعذّرت المشاركة: %1</translation>
    </message>
    <message>
        <source>Permita que o Quillbrook veja a Lixeira</source>
        <translation>اسمح لـ Quillbrook برؤية سلة المهملات</translation>
    </message>
    <message>
        <source>Clique em Permitir para que o Quillbrook leia a Lixeira. Se a pasta da Lixeira estiver com permissões erradas, abra a pasta que a contém e corrija-as.</source>
        <translation>انقر «السماح» ليتمكن Quillbrook من قراءة سلة المهملات. إن كانت أذونات مجلد سلة المهملات خاطئة، فافتح المجلد الذي يحتويه وصحّحها.</translation>
    </message>
    <message>
        <source>Permitir</source>
        <translation>السماح</translation>
    </message>
    <message>
        <source>Abrir a pasta da Lixeira…</source>
        <translation>فتح مجلد سلة المهملات…</translation>
    </message>
    <message>
        <source>Para ver a Lixeira, o Quillbrook precisa de permissão</source>
        <translation>يحتاج Quillbrook إلى إذن لرؤية سلة المهملات</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta pasta</source>
        <translation>تعذّر فتح هذا المجلد</translation>
    </message>
    <message>
        <source>As permissões desta pasta não deixam sua conta ver o que ela contém. Quem é dono dela (ou o administrador do sistema) pode liberar o acesso.</source>
        <translation>لا تسمح أذونات هذا المجلد لحسابك برؤية محتوياته. يمكن لمالكه (أو لمدير النظام) منحك حق الوصول.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira…</source>
        <translation>إفراغ سلة المهملات…</translation>
    </message>
    <message>
        <source>Pesquisando…</source>
        <translation>جارٍ البحث…</translation>
    </message>
    <message>
        <source>A Lixeira está vazia.</source>
        <translation>سلة المهملات فارغة.</translation>
    </message>
    <message>
        <source>Esta pasta está vazia.</source>
        <translation>هذا المجلد فارغ.</translation>
    </message>
    <message>
        <source>Nenhum item corresponde à pesquisa.</source>
        <translation>لا توجد عناصر تطابق البحث.</translation>
    </message>
    <message>
        <source>Verifique a ortografia ou tente outros filtros.</source>
        <translation>تحقق من الإملاء أو جرّب مرشحات أخرى.</translation>
    </message>
    <message>
        <source>Tente ativar “Todas as subpastas” em Opções de pesquisa.</source>
        <translation>جرّب تفعيل «كل المجلدات الفرعية» في خيارات البحث.</translation>
    </message>
    <message>
        <source>Exibir</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>الفرز حسب</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Colar</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Nova pasta</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Documento de texto</source>
        <translation>مستند نصي</translation>
    </message>
    <message>
        <source>Novo Documento de Texto</source>
        <translation>مستند نصي جديد</translation>
    </message>
    <message>
        <source>Copiar caminho</source>
        <translation>نسخ المسار</translation>
    </message>
    <message>
        <source>Abrir no Terminal</source>
        <translation>فتح في الطرفية</translation>
    </message>
    <message>
        <source>Analisar uso do disco desta pasta</source>
        <translation>تحليل استخدام القرص لهذا المجلد</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Mostrar na pasta</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Tirar da Lixeira…</source>
        <translation>إعادة من سلة المهملات…</translation>
    </message>
    <message>
        <source>Abrir em nova aba</source>
        <translation>فتح في لسان جديد</translation>
    </message>
    <message>
        <source>Analisar uso do disco</source>
        <translation>تحليل استخدام القرص</translation>
    </message>
    <message>
        <source>Abrir local do arquivo</source>
        <translation>فتح موقع الملف</translation>
    </message>
    <message>
        <source>Abrir no visualizador</source>
        <translation>فتح في العارض</translation>
    </message>
    <message>
        <source>Abrir com</source>
        <translation>فتح باستخدام</translation>
    </message>
    <message>
        <source>Visualização Rápida</source>
        <translation>نظرة سريعة</translation>
    </message>
    <message>
        <source>Desafixar do Acesso rápido</source>
        <translation>إلغاء التثبيت من الوصول السريع</translation>
    </message>
    <message>
        <source>Fixar no Acesso rápido</source>
        <translation>تثبيت في الوصول السريع</translation>
    </message>
    <message>
        <source>Recortar</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Renomear %1 itens…</source>
        <translation>إعادة تسمية %1 عناصر…</translation>
    </message>
    <message>
        <source>Remover dos Favoritos</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Adicionar aos Favoritos</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Compartilhar</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Compactar para arquivo ZIP</source>
        <translation>ضغط في أرشيف ZIP</translation>
    </message>
    <message>
        <source>Extrair tudo</source>
        <translation>استخراج الكل</translation>
    </message>
    <message>
        <source>%1 (padrão)</source>
        <translation>%1 (الافتراضي)</translation>
    </message>
    <message>
        <source>Outro…</source>
        <translation>آخر…</translation>
    </message>
    <message>
        <source>Escolha o aplicativo para abrir “%1”:</source>
        <translation>اختر التطبيق لفتح «%1»:</translation>
    </message>
    <message>
        <source>o app</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Não foi possível encerrar “%1”.</source>
        <translation>تعذّر إنهاء «%1».</translation>
    </message>
    <message>
        <source>Este processo pertence a outro usuário ou ao sistema, e o Quillbrook não tem permissão para encerrá-lo.</source>
        <translation>هذه العملية تخص مستخدمًا آخر أو النظام، ولا يُسمح لـ Quillbrook بإنهائها.</translation>
    </message>
    <message>
        <source>Não foi possível encerrar o processo %1: %2.</source>
        <translation>تعذّر إنهاء العملية %1: %2.</translation>
    </message>
    <message>
        <source>“%1” contém a pasta pessoal ou a pasta em análise e não pode ir para a Lixeira.</source>
        <translation>«%1» يحتوي على المجلد الشخصي أو على المجلد قيد التحليل ولا يمكن نقله إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>Não há espaço livre suficiente para extrair “%1”.</source>
        <translation>لا توجد مساحة فارغة كافية لاستخراج «%1».</translation>
    </message>
    <message>
        <source>“%1” não é um arquivo comum. O Quillbrook começou com as configurações padrão.</source>
        <translation>«%1» ليس ملفًا عاديًا. بدأ Quillbrook بالإعدادات الافتراضية.</translation>
    </message>
    <message>
        <source>Não foi possível ler as configurações. O arquivo antigo foi guardado como “%1”.</source>
        <translation>تعذّرت قراءة الإعدادات. حُفظ الملف القديم باسم «%1».</translation>
    </message>
    <message>
        <source>Crítica</source>
        <translation>حرج</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Tamanho atual</source>
        <translation>الحجم الحالي</translation>
    </message>
    <message>
        <source>Em uso</source>
        <translation>قيد الاستخدام</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>Criptografado</source>
        <translation>مشفّر</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Onde fica</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Pressão de memória</source>
        <translation>ضغط الذاكرة</translation>
    </message>
    <message>
        <source>Lido desde que ligou</source>
        <translation>المقروء منذ بدء التشغيل</translation>
    </message>
    <message>
        <source>Gravado desde que ligou</source>
        <translation>المكتوب منذ بدء التشغيل</translation>
    </message>
    <message>
        <source>Ligado há</source>
        <translation>مدة التشغيل</translation>
    </message>
    <message>
        <source>Disco %1</source>
        <translation>القرص %1</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>البرنامج الثابت</translation>
    </message>
    <message>
        <source>Ativado</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Desativado</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Link PCIe</source>
        <translation>رابط PCIe</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>العلامة التجارية</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>الطراز</translation>
    </message>
    <message>
        <source>SSD (estado sólido)</source>
        <translation>SSD (حالة صلبة)</translation>
    </message>
    <message>
        <source>HD (disco rígido)</source>
        <translation>HDD (قرص صلب)</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <source>Localização</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Externo</source>
        <translation>خارجي</translation>
    </message>
    <message>
        <source>Interno</source>
        <translation>داخلي</translation>
    </message>
    <message>
        <source>Saúde (SMART)</source>
        <translation>الصحة (SMART)</translation>
    </message>
    <message>
        <source>Tamanho físico</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>Tamanho do bloco</source>
        <translation>حجم الكتلة</translation>
    </message>
    <message>
        <source>Removível</source>
        <translation>قابل للإزالة</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Cartão de memória (SD/MMC)</source>
        <translation>بطاقة ذاكرة (SD/MMC)</translation>
    </message>
    <message>
        <source>Virtio (máquina virtual)</source>
        <translation>Virtio (آلة افتراضية)</translation>
    </message>
    <message>
        <source>Imagem de disco</source>
        <translation>صورة قرص</translation>
    </message>
    <message>
        <source>OK — verificado</source>
        <translation>سليم — تم التحقق</translation>
    </message>
    <message>
        <source>⚠️ Falhando — faça backup agora</source>
        <translation>⚠️ يتعطل — انسخ بياناتك احتياطيًا الآن</translation>
    </message>
    <message>
        <source>Não informado por este disco</source>
        <translation>لا يبلّغ عنه هذا القرص</translation>
    </message>
    <message>
        <source>EFI (inicialização)</source>
        <translation>EFI (الإقلاع)</translation>
    </message>
    <message>
        <source>Windows (NTFS/exFAT/FAT)</source>
        <translation>Windows (NTFS/exFAT/FAT)</translation>
    </message>
    <message>
        <source>Sistema (Linux)</source>
        <translation>النظام (Linux)</translation>
    </message>
    <message>
        <source>Dados (seus arquivos e apps)</source>
        <translation>البيانات (ملفاتك وتطبيقاتك)</translation>
    </message>
    <message>
        <source>Pré-inicialização</source>
        <translation>ما قبل الإقلاع</translation>
    </message>
    <message>
        <source>Memória virtual (swap)</source>
        <translation>الذاكرة الافتراضية (swap)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>وحدة التخزين</translation>
    </message>
    <message>
        <source>Montado em</source>
        <translation>نقطة الوصل</translation>
    </message>
    <message>
        <source>Sistema de arquivos</source>
        <translation>نظام الملفات</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>السعة</translation>
    </message>
    <message>
        <source>Usado</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Criptografia</source>
        <translation>التشفير</translation>
    </message>
    <message>
        <source>Ativada</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Proteção</source>
        <translation>الحماية</translation>
    </message>
    <message>
        <source>Somente leitura</source>
        <translation>للقراءة فقط</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation>%1 ي %2 س</translation>
    </message>
    <message>
        <source>“%1” será apagado para sempre. Não dá para desfazer.</source>
        <translation>سيُحذف «%1» نهائيًا. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>%1 itens serão apagados para sempre. Não dá para desfazer.</source>
        <translation>ستُحذف %1 عناصر نهائيًا. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>“%1” vai para a Lixeira.</source>
        <translation>سيُنقل «%1» إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>%1 itens vão para a Lixeira.</source>
        <translation>ستُنقل %1 عناصر إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>%1

Os arquivos substituídos vão para a Lixeira.</source>
        <translation>%1

تُنقل الملفات المستبدَلة إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>Permissões do Quillbrook</source>
        <translation>أذونات Quillbrook</translation>
    </message>
    <message>
        <source>Sobre o Quillbrook</source>
        <translation>عن Quillbrook</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Este computador</source>
        <translation>هذا الحاسوب</translation>
    </message>
    <message>
        <source>Acesso rápido</source>
        <translation>الوصول السريع</translation>
    </message>
    <message>
        <source>Detalhes do disco…</source>
        <translation>تفاصيل القرص…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Substituir ou ignorar arquivos</source>
        <translation>استبدال الملفات أو تخطيها</translation>
    </message>
    <message>
        <source>Substituir os arquivos no destino</source>
        <translation>استبدال الملفات في الوجهة</translation>
    </message>
    <message>
        <source>Ignorar estes arquivos</source>
        <translation>تخطي هذه الملفات</translation>
    </message>
    <message>
        <source>Manter ambos (renomear os novos)</source>
        <translation>الإبقاء على الاثنين (إعادة تسمية الجديدة)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Esvaziar a Lixeira?</source>
        <translation>أتريد إفراغ سلة المهملات؟</translation>
    </message>
    <message>
        <source>Todos os itens da Lixeira serão apagados para sempre. Não dá para desfazer.</source>
        <translation>ستُحذف كل العناصر في سلة المهملات نهائيًا. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Esvaziar Lixeira</source>
        <translation>إفراغ سلة المهملات</translation>
    </message>
    <message>
        <source>Excluir permanentemente?</source>
        <translation>أتريد الحذف نهائيًا؟</translation>
    </message>
    <message>
        <source>Excluir permanentemente</source>
        <translation>حذف نهائي</translation>
    </message>
    <message>
        <source>Mover para a Lixeira?</source>
        <translation>أتريد النقل إلى سلة المهملات؟</translation>
    </message>
    <message>
        <source>Mover para a Lixeira</source>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Nova aba</source>
        <translation>لسان جديد</translation>
    </message>
    <message>
        <source>Duplicar aba</source>
        <translation>تكرار اللسان</translation>
    </message>
    <message>
        <source>Fechar aba</source>
        <translation>إغلاق اللسان</translation>
    </message>
    <message>
        <source>Fechar outras abas</source>
        <translation>إغلاق الألسنة الأخرى</translation>
    </message>
    <message>
        <source>Conectar a servidor…</source>
        <translation>الاتصال بخادم…</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Abrir a barra de menus</source>
        <translation>فتح شريط القوائم</translation>
    </message>
    <message>
        <source>Abrir o menu de contexto</source>
        <translation>فتح قائمة السياق</translation>
    </message>
    <message>
        <source>%1 (sem contar pastas)</source>
        <translation>%1 (دون احتساب المجلدات)</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>آخر تعديل</translation>
    </message>
    <message>
        <source>Criado</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>المكان</translation>
    </message>
    <message>
        <source>Tela cheia</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Não foi possível reproduzir este arquivo.</source>
        <translation>لا يمكن تشغيل هذا الملف.</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Fechar o visualizador (Esc)</source>
        <translation>إغلاق العارض (Esc)</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Diminuir zoom (−)</source>
        <translation>تصغير (−)</translation>
    </message>
    <message>
        <source>Ajustar à janela (0)</source>
        <translation>ملاءمة للنافذة (0)</translation>
    </message>
    <message>
        <source>Aumentar zoom (+)</source>
        <translation>تكبير (+)</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar miniaturas</source>
        <translation>إظهار المصغّرات أو إخفاؤها</translation>
    </message>
    <message>
        <source>Abrir no app padrão</source>
        <translation>فتح في التطبيق الافتراضي</translation>
    </message>
    <message>
        <source>Excluir (vai para a Lixeira)</source>
        <translation>حذف (ينقل إلى سلة المهملات)</translation>
    </message>
    <message>
        <source>Selecione um arquivo para visualizar.</source>
        <translation>اختر ملفًا لمعاينته.</translation>
    </message>
    <message>
        <source>%1 itens selecionados</source>
        <translation>%1 عناصر محددة</translation>
    </message>
    <message>
        <source>Não foi possível abrir esta imagem</source>
        <translation>تعذّر فتح هذه الصورة</translation>
    </message>
    <message>
        <source>Expressão regular inválida</source>
        <translation>تعبير نمطي غير صالح</translation>
    </message>
    <message>
        <source>Nome inválido</source>
        <translation>اسم غير صالح</translation>
    </message>
    <message>
        <source>Nome repetido</source>
        <translation>اسم مكرر</translation>
    </message>
    <message>
        <source>Já existe na pasta</source>
        <translation>موجود في المجلد بالفعل</translation>
    </message>
    <message>
        <source>Renomear %1 itens</source>
        <translation>إعادة تسمية %1 عناصر</translation>
    </message>
    <message>
        <source>Resolva os conflitos em vermelho para continuar.</source>
        <translation>عالج التعارضات المعلّمة بالأحمر للمتابعة.</translation>
    </message>
    <message>
        <source>%1 de %2 itens serão renomeados. Dá para desfazer com Ctrl+Z.</source>
        <translation>ستُعاد تسمية %1 من %2 عناصر. يمكنك التراجع بـ Ctrl+Z.</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>جارٍ الحساب…</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) …</source>
        <translation>%1 (%2 بايت) …</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 بايت)</translation>
    </message>
    <message>
        <source>%1 arquivo(s), %2 pasta(s)</source>
        <translation>%1 ملف، %2 مجلد</translation>
    </message>
    <message>
        <source>Abre com</source>
        <translation>يُفتح باستخدام</translation>
    </message>
    <message>
        <source>Contém</source>
        <translation>يحتوي على</translation>
    </message>
    <message>
        <source>Criado em</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Modificado em</source>
        <translation>آخر تعديل</translation>
    </message>
    <message>
        <source>Acessado em</source>
        <translation>آخر وصول</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>السمات</translation>
    </message>
    <message>
        <source>Oculto</source>
        <translation>مخفي</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>مقفل</translation>
    </message>
    <message>
        <source>Prévia</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Numerar em sequência</source>
        <translation>ترقيم متسلسل</translation>
    </message>
    <message>
        <source>ex.: Férias 2026</source>
        <translation>مثال: عطلة 2026</translation>
    </message>
    <message>
        <source>Nome base</source>
        <translation>الاسم الأساسي</translation>
    </message>
    <message>
        <source>Começar em %1</source>
        <translation>البدء من %1</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>بحث عن</translation>
    </message>
    <message>
        <source>Substituir por</source>
        <translation>استبدال بـ</translation>
    </message>
    <message>
        <source>Expressão regular</source>
        <translation>تعبير نمطي</translation>
    </message>
    <message>
        <source>Diferenciar maiúsculas</source>
        <translation>مطابقة حالة الأحرف</translation>
    </message>
    <message>
        <source>Aplicar a</source>
        <translation>تطبيق على</translation>
    </message>
    <message>
        <source>Prefixo</source>
        <translation>بادئة</translation>
    </message>
    <message>
        <source>Sufixo</source>
        <translation>لاحقة</translation>
    </message>
    <message>
        <source>Maiúsculas</source>
        <translation>حالة الأحرف</translation>
    </message>
    <message>
        <source>Dígitos: %1  (ex.: %2)</source>
        <translation>الأرقام: %1  (مثال: %2)</translation>
    </message>
    <message>
        <source>Discos</source>
        <translation>الأقراص</translation>
    </message>
    <message>
        <source>Favoritos</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Recentes</source>
        <translation>الحديثة</translation>
    </message>
    <message>
        <source>Nova seção</source>
        <translation>قسم جديد</translation>
    </message>
    <message>
        <source>Mais de um item aparece como “%1”. Abra-o pela lista de arquivos.</source>
        <translation>يظهر أكثر من عنصر باسم «%1». افتحه من قائمة الملفات.</translation>
    </message>
    <message>
        <source>Resultados da pesquisa</source>
        <translation>نتائج البحث</translation>
    </message>
    <message>
        <source>Pesquisar em %1</source>
        <translation>البحث في %1</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Crescente</source>
        <translation>تصاعدي</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>تنازلي</translation>
    </message>
    <message>
        <source>Itens ocultos</source>
        <translation>العناصر المخفية</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no Quillbrook</source>
        <translation>فتح الصور والفيديوهات في Quillbrook</translation>
    </message>
    <message>
        <source>Selecionar tudo</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Limpar seleção</source>
        <translation>إلغاء التحديد</translation>
    </message>
    <message>
        <source>Abrir o Monitor</source>
        <translation>فتح مراقب النظام</translation>
    </message>
    <message>
        <source>Todas as subpastas</source>
        <translation>كل المجلدات الفرعية</translation>
    </message>
    <message>
        <source>Conteúdo dos arquivos</source>
        <translation>محتوى الملفات</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Ontem</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>Esta semana</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>Semana passada</source>
        <translation>الأسبوع الماضي</translation>
    </message>
    <message>
        <source>Este mês</source>
        <translation>هذا الشهر</translation>
    </message>
    <message>
        <source>Mês passado</source>
        <translation>الشهر الماضي</translation>
    </message>
    <message>
        <source>Este ano</source>
        <translation>هذه السنة</translation>
    </message>
    <message>
        <source>Ano passado</source>
        <translation>السنة الماضية</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>مستند</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Vídeo</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Música</source>
        <translation>موسيقى</translation>
    </message>
    <message>
        <source>Arquivo compactado</source>
        <translation>أرشيف</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Código-fonte</source>
        <translation>شيفرة مصدرية</translation>
    </message>
    <message>
        <source>Vazio (0 KB)</source>
        <translation>فارغ (0 KB)</translation>
    </message>
    <message>
        <source>Minúsculo (0 – 16 KB)</source>
        <translation>ضئيل (0 – 16 KB)</translation>
    </message>
    <message>
        <source>Pequeno (16 KB – 1 MB)</source>
        <translation>صغير (16 KB – 1 MB)</translation>
    </message>
    <message>
        <source>Médio (1 – 128 MB)</source>
        <translation>متوسط (1 – 128 MB)</translation>
    </message>
    <message>
        <source>Grande (128 MB – 1 GB)</source>
        <translation>كبير (128 MB – 1 GB)</translation>
    </message>
    <message>
        <source>Enorme (1 – 4 GB)</source>
        <translation>ضخم (1 – 4 GB)</translation>
    </message>
    <message>
        <source>Gigantesco (&gt; 4 GB)</source>
        <translation>هائل (&gt; 4 GB)</translation>
    </message>
    <message>
        <source>Como pesquisar</source>
        <translation>طريقة البحث</translation>
    </message>
    <message>
        <source>Velna — nome contém, sem diferenciar maiúsculas</source>
        <translation>Velna — الاسم يحتوي عليها، دون تمييز حالة الأحرف</translation>
    </message>
    <message>
        <source>&quot;Velna&quot; — exatamente assim</source>
        <translation>&quot;Velna&quot; — هذه الكلمة بالضبط</translation>
    </message>
    <message>
        <source>.pfx  ou  *.pfx — por extensão</source>
        <translation>.pfx  أو  *.pfx — حسب الامتداد</translation>
    </message>
    <message>
        <source>rel*2026  foto?.jpg — curingas</source>
        <translation>rep*2026  photo?.jpg — أحرف بدل</translation>
    </message>
    <message>
        <source>contrato OR proposta — um ou outro</source>
        <translation>contract OR proposal — أيٌّ منهما</translation>
    </message>
    <message>
        <source>contrato -rascunho — excluir palavra</source>
        <translation>contract -draft — استبعاد كلمة</translation>
    </message>
    <message>
        <source>nome:  conteúdo:  ext:  tipo:  data:  tamanho:</source>
        <translation>name:  content:  ext:  type:  date:  size:</translation>
    </message>
    <message>
        <source>Parar pesquisa</source>
        <translation>إيقاف البحث</translation>
    </message>
    <message>
        <source>Fechar pesquisa</source>
        <translation>إغلاق البحث</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 عنصر</translation>
    </message>
    <message>
        <source>%1 itens</source>
        <translation>%1 عناصر</translation>
    </message>
    <message>
        <source>%1 (limite atingido)</source>
        <translation>%1 (بلغ الحد)</translation>
    </message>
    <message>
        <source>Pesquisando em %1 e subpastas…</source>
        <translation>جارٍ البحث في %1 ومجلداته الفرعية…</translation>
    </message>
    <message>
        <source>%1 item selecionado</source>
        <translation>%1 عنصر محدد</translation>
    </message>
    <message>
        <source>Pesquisa nesta pasta e em todas as subpastas, pelo nome e pelo conteúdo. Filtros: tipo:pdf  ext:docx  data:hoje  tamanho:&gt;10MB  -excluir</source>
        <translation>يبحث في هذا المجلد وكل مجلداته الفرعية، بالاسم والمحتوى. المرشحات: type:pdf  ext:docx  date:today  size:&gt;10MB  -exclude</translation>
    </message>
    <message>
        <source>Limpar pesquisa (Esc)</source>
        <translation>مسح البحث (Esc)</translation>
    </message>
    <message>
        <source>Classificar</source>
        <translation>فرز</translation>
    </message>
    <message>
        <source>Ver mais</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Opções de pesquisa</source>
        <translation>خيارات البحث</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar o painel de detalhes e visualização</source>
        <translation>إظهار لوحة التفاصيل والمعاينة أو إخفاؤها</translation>
    </message>
    <message>
        <source>O servidor foi conectado, mas não tem uma pasta local para abrir.</source>
        <translation>تم الاتصال بالخادم، لكن ليس لديه مجلد محلي لفتحه.</translation>
    </message>
    <message>
        <source>Endereço inválido. Use, por exemplo, %1</source>
        <translation>عنوان غير صالح. استخدم مثلًا %1</translation>
    </message>
    <message>
        <source>Conectar a servidor</source>
        <translation>الاتصال بخادم</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Exemplos: %1</source>
        <translation>أمثلة: %1</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Senha do servidor</source>
        <translation>كلمة سر الخادم</translation>
    </message>
    <message>
        <source>Conectar como convidado</source>
        <translation>الاتصال كضيف</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Domínio</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>كلمة السر</translation>
    </message>
    <message>
        <source>Esquecer a senha imediatamente</source>
        <translation>نسيان كلمة السر فورًا</translation>
    </message>
    <message>
        <source>Lembrar a senha até encerrar a sessão</source>
        <translation>تذكر كلمة السر حتى تسجيل الخروج</translation>
    </message>
    <message>
        <source>Lembrar a senha para sempre</source>
        <translation>تذكر كلمة السر دائمًا</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações em “%1”.</source>
        <translation>تعذّر حفظ الإعدادات في «%1».</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Subir um nível</source>
        <translation>صعود مستوى واحد</translation>
    </message>
    <message>
        <source>Editar caminho</source>
        <translation>تحرير المسار</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 — com vários itens selecionados, renomeia todos de uma vez</source>
        <translation>%1 — عند تحديد عدة عناصر، يعيد تسميتها كلها دفعة واحدة</translation>
    </message>
    <message>
        <source>há um ponto de montagem em “%1”</source>
        <translation>توجد نقطة وصل في «%1»</translation>
    </message>
    <message>
        <source>%1, novo nome: %2</source>
        <translation>%1، الاسم الجديد: %2</translation>
    </message>
    <message>
        <source>smb://servidor/pasta</source>
        <translation>smb://server/folder</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Miniaturas</source>
        <translation>المصغّرات</translation>
    </message>
    <message>
        <source>smb://192.168.1.20/compartilhado (Windows/NAS) · afp://servidor.local · nfs://servidor/exportacao · https://webdav.example.com/arquivos</source>
        <translation>smb://192.168.1.20/shared (Windows/NAS) · afp://server.local · nfs://server/export · https://webdav.example.com/files</translation>
    </message>
    <message>
        <source>Barra lateral</source>
        <translation>الشريط الجانبي</translation>
    </message>
    <message>
        <source>Abas</source>
        <translation>الألسنة</translation>
    </message>
    <message>
        <source>Item anterior</source>
        <translation>العنصر السابق</translation>
    </message>
    <message>
        <source>Próximo item</source>
        <translation>العنصر التالي</translation>
    </message>
    <message>
        <source>Carregando imagem</source>
        <translation>جارٍ تحميل الصورة</translation>
    </message>
    <message>
        <source>Solte para adicionar à Mesa de trabalho</source>
        <translation>أفلت للإضافة إلى طاولة العمل</translation>
    </message>
    <message>
        <source>Pastas → Acesso rápido · Apps → Apps · Arquivos → Favoritos</source>
        <translation>المجلدات ← الوصول السريع · التطبيقات ← التطبيقات · الملفات ← المفضلة</translation>
    </message>
    <message>
        <source>Boa noite</source>
        <translation>مساء الخير</translation>
    </message>
    <message>
        <source>Bom dia</source>
        <translation>صباح الخير</translation>
    </message>
    <message>
        <source>Boa tarde</source>
        <translation>طاب يومك</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Rolagem</source>
        <translation>تمرير</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Ver todas as seções numa rolagem ou uma seção por aba</source>
        <translation>عرض كل الأقسام في تمرير واحد أو قسم واحد في كل لسان</translation>
    </message>
    <message>
        <source>Crie uma seção sua e arraste arquivos, pastas e apps para ela</source>
        <translation>أنشئ قسمًا خاصًا بك واسحب إليه الملفات والمجلدات والتطبيقات</translation>
    </message>
    <message>
        <source>Clique duplo para renomear · arraste para reordenar · solte itens aqui</source>
        <translation>انقر مزدوجًا لإعادة التسمية · اسحب لإعادة الترتيب · أفلت العناصر هنا</translation>
    </message>
    <message>
        <source>Todas as seções</source>
        <translation>كل الأقسام</translation>
    </message>
    <message>
        <source>Renomear seção</source>
        <translation>إعادة تسمية القسم</translation>
    </message>
    <message>
        <source>Nova seção depois desta</source>
        <translation>قسم جديد بعد هذا القسم</translation>
    </message>
    <message>
        <source>Excluir seção</source>
        <translation>حذف القسم</translation>
    </message>
    <message>
        <source>Seções</source>
        <translation>الأقسام</translation>
    </message>
    <message>
        <source>Tudo</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Nome da seção</source>
        <translation>اسم القسم</translation>
    </message>
    <message>
        <source>Arraste para mudar a ordem das seções</source>
        <translation>اسحب لتغيير ترتيب الأقسام</translation>
    </message>
    <message>
        <source>Clique duplo para renomear</source>
        <translation>انقر مزدوجًا لإعادة التسمية</translation>
    </message>
    <message>
        <source>Voltar ao nome original (%1)</source>
        <translation>العودة إلى الاسم الأصلي (%1)</translation>
    </message>
    <message>
        <source>Nova seção abaixo</source>
        <translation>قسم جديد أدناه</translation>
    </message>
    <message>
        <source>Excluir seção…</source>
        <translation>حذف القسم…</translation>
    </message>
    <message>
        <source>Excluir a seção “%1”?</source>
        <translation>أتريد حذف القسم «%1»؟</translation>
    </message>
    <message>
        <source>Analisar…</source>
        <translation>تحليل…</translation>
    </message>
    <message>
        <source>Analisar novamente</source>
        <translation>التحليل مجددًا</translation>
    </message>
    <message>
        <source>Analisado %1</source>
        <translation>حُلّل %1</translation>
    </message>
    <message>
        <source>Analisar este disco</source>
        <translation>تحليل هذا القرص</translation>
    </message>
    <message>
        <source>Pasta atual (%1)</source>
        <translation>المجلد الحالي (%1)</translation>
    </message>
    <message>
        <source>Disco inteiro: %1</source>
        <translation>القرص بأكمله: %1</translation>
    </message>
    <message>
        <source>Escolher pasta…</source>
        <translation>اختيار مجلد…</translation>
    </message>
    <message>
        <source>Escolher pasta</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>Analisar</source>
        <translation>تحليل</translation>
    </message>
    <message>
        <source>Mover %1 itens para a Lixeira</source>
        <translation>نقل %1 عناصر إلى سلة المهملات</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 (%2) vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>سيُنقل %1 (%2) إلى سلة المهملات. لا تتحرر المساحة فعلًا إلا عند إفراغ سلة المهملات. يمكنك التراجع بـ Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 vão para a Lixeira. O espaço só é liberado de verdade quando a Lixeira for esvaziada. Dá para desfazer com Ctrl+Z.</source>
        <translation>سيُنقل %1 إلى سلة المهملات. لا تتحرر المساحة فعلًا إلا عند إفراغ سلة المهملات. يمكنك التراجع بـ Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>o disco inteiro</source>
        <translation>القرص بأكمله</translation>
    </message>
    <message>
        <source>agora</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>há %1 minuto</source>
        <translation>قبل %1 دقيقة</translation>
    </message>
    <message>
        <source>há %1 minutos</source>
        <translation>قبل %1 دقائق</translation>
    </message>
    <message>
        <source>há %1 hora</source>
        <translation>قبل %1 ساعة</translation>
    </message>
    <message>
        <source>há %1 horas</source>
        <translation>قبل %1 ساعات</translation>
    </message>
    <message>
        <source>ontem</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>há %1 dia</source>
        <translation>قبل %1 يوم</translation>
    </message>
    <message>
        <source>há %1 dias</source>
        <translation>قبل %1 أيام</translation>
    </message>
    <message>
        <source>há %1 semana</source>
        <translation>قبل %1 أسبوع</translation>
    </message>
    <message>
        <source>há %1 semanas</source>
        <translation>قبل %1 أسابيع</translation>
    </message>
    <message>
        <source>há %1 mês</source>
        <translation>قبل %1 شهر</translation>
    </message>
    <message>
        <source>há %1 meses</source>
        <translation>قبل %1 أشهر</translation>
    </message>
    <message>
        <source>há %1 ano</source>
        <translation>قبل %1 سنة</translation>
    </message>
    <message>
        <source>há %1 anos</source>
        <translation>قبل %1 سنوات</translation>
    </message>
    <message>
        <source>Outros itens menores (%1 arquivos)</source>
        <translation>عناصر أصغر أخرى (%1 ملفات)</translation>
    </message>
    <message>
        <source>%1 arq.</source>
        <translation>%1 ملفات</translation>
    </message>
    <message>
        <source>Por tipo</source>
        <translation>حسب النوع</translation>
    </message>
    <message>
        <source>Gráfico por tipo</source>
        <translation>مخطط حسب النوع</translation>
    </message>
    <message>
        <source>no total</source>
        <translation>إجمالًا</translation>
    </message>
    <message>
        <source>Descubra o que ocupa espaço</source>
        <translation>اكتشف ما يشغل المساحة</translation>
    </message>
    <message>
        <source>Escolha um disco acima ou uma pasta em “Analisar…”.</source>
        <translation>اختر قرصًا أعلاه أو مجلدًا من «تحليل…».</translation>
    </message>
    <message>
        <source>Analisar a pasta pessoal</source>
        <translation>تحليل المجلد الشخصي</translation>
    </message>
    <message>
        <source>Análise em %1 s. Tamanhos = espaço ocupado no disco.</source>
        <translation>حُلّل في %1 ث. الأحجام = المساحة المشغولة على القرص.</translation>
    </message>
    <message>
        <source>Itens da pasta</source>
        <translation>عناصر المجلد</translation>
    </message>
    <message>
        <source>%1 — %2 arquivos</source>
        <translation>%1 — %2 ملفات</translation>
    </message>
    <message>
        <source>Mostrar a pasta em nova aba</source>
        <translation>إظهار المجلد في لسان جديد</translation>
    </message>
    <message>
        <source>Mover para a Lixeira…</source>
        <translation>نقل إلى سلة المهملات…</translation>
    </message>
    <message>
        <source>Maiores arquivos</source>
        <translation>أكبر الملفات</translation>
    </message>
    <message>
        <source>Mostrar menos</source>
        <translation>عرض أقل</translation>
    </message>
    <message>
        <source>Mostrar mais</source>
        <translation>عرض المزيد</translation>
    </message>
    <message>
        <source>%1 arquivos — %2</source>
        <translation>%1 ملفات — %2</translation>
    </message>
    <message>
        <source>Analisando %1…</source>
        <translation>جارٍ تحليل %1…</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Atualizando a análise… %1</source>
        <translation>جارٍ تحديث التحليل… %1</translation>
    </message>
    <message>
        <source>Mover para a Lixeira (Ctrl+Delete)</source>
        <translation>نقل إلى سلة المهملات (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Limpar seleção (Esc)</source>
        <translation>إلغاء التحديد (Esc)</translation>
    </message>
    <message>
        <source>%1 pasta(s) do sistema ou de outros usuários não puderam ser lidas por falta de permissão e não entram nos totais.</source>
        <translation>تعذّرت قراءة %1 من مجلدات النظام أو المستخدمين الآخرين لعدم وجود إذن، وهي غير محسوبة في المجاميع.</translation>
    </message>
    <message>
        <source>Ver quais pastas</source>
        <translation>عرض هذه المجلدات</translation>
    </message>
    <message>
        <source>Clique para analisar o disco inteiro</source>
        <translation>انقر لتحليل القرص بأكمله</translation>
    </message>
    <message>
        <source>Detalhes do disco: marca, modelo, saúde, partições e swap</source>
        <translation>تفاصيل القرص: العلامة التجارية والطراز والصحة والأقسام وذاكرة التبديل</translation>
    </message>
    <message>
        <source>%1 livres de %2</source>
        <translation>%1 متاح من %2</translation>
    </message>
    <message>
        <source>Arraste arquivos para cá para tê-los sempre à mão.</source>
        <translation>اسحب الملفات إلى هنا لتبقى في متناول يدك.</translation>
    </message>
    <message>
        <source>Os arquivos que você abrir aparecerão aqui.</source>
        <translation>ستظهر هنا الملفات التي تفتحها.</translation>
    </message>
    <message>
        <source>Livre no contêiner: %1</source>
        <translation>المتاح في الحاوية: %1</translation>
    </message>
    <message>
        <source>Arquivos de swap (%1, %2)</source>
        <translation>ملفات التبديل (%1، %2)</translation>
    </message>
    <message>
        <source>Disco físico</source>
        <translation>القرص الفعلي</translation>
    </message>
    <message>
        <source>Partições — %1</source>
        <translation>الأقسام — %1</translation>
    </message>
    <message>
        <source>Swap (memória virtual)</source>
        <translation>التبديل (الذاكرة الافتراضية)</translation>
    </message>
    <message>
        <source>Atividade</source>
        <translation>النشاط</translation>
    </message>
    <message>
        <source>Detalhes do disco</source>
        <translation>تفاصيل القرص</translation>
    </message>
    <message>
        <source>Lendo informações do disco…</source>
        <translation>جارٍ قراءة معلومات القرص…</translation>
    </message>
    <message>
        <source>&amp;Refazer</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>&amp;Nova janela</source>
        <translation>نافذة &amp;جديدة</translation>
    </message>
    <message>
        <source>Nova &amp;aba</source>
        <translation>&amp;لسان جديد</translation>
    </message>
    <message>
        <source>&amp;Fechar aba</source>
        <translation>إ&amp;غلاق اللسان</translation>
    </message>
    <message>
        <source>&amp;Próxima aba</source>
        <translation>اللسان ال&amp;تالي</translation>
    </message>
    <message>
        <source>Aba an&amp;terior</source>
        <translation>اللسان ال&amp;سابق</translation>
    </message>
    <message>
        <source>&amp;Conectar a servidor…</source>
        <translation>الاتصال بخا&amp;دم…</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Configurações…</source>
        <translation>&amp;الإعدادات…</translation>
    </message>
    <message>
        <source>&amp;Permissões do Quillbrook…</source>
        <translation>&amp;أذونات Quillbrook…</translation>
    </message>
    <message>
        <source>&amp;Site do Quillbrook</source>
        <translation>&amp;موقع Quillbrook</translation>
    </message>
    <message>
        <source>&amp;Verificar atualizações…</source>
        <translation>التحقق من ال&amp;تحديثات…</translation>
    </message>
    <message>
        <source>S&amp;obre o Quillbrook</source>
        <translation>&amp;عن Quillbrook</translation>
    </message>
    <message>
        <source>Só a seção sai da Mesa de trabalho. Os arquivos, pastas e apps continuam onde estão.</source>
        <translation>يُزال القسم وحده من طاولة العمل. تبقى الملفات والمجلدات والتطبيقات في أماكنها.</translation>
    </message>
    <message>
        <source>Arraste arquivos, pastas ou apps para cá — de qualquer lugar ou de outra seção.</source>
        <translation>اسحب الملفات أو المجلدات أو التطبيقات إلى هنا — من أي مكان أو من قسم آخر.</translation>
    </message>
    <message>
        <source>Detalhes do disco — %1</source>
        <translation>تفاصيل القرص — %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>المعالج</translation>
    </message>
    <message>
        <source>Uso total</source>
        <translation>الاستخدام الكلي</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Ocioso</source>
        <translation>خامل</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>العمليات</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>خيوط المعالجة</translation>
    </message>
    <message>
        <source>Processos e threads aparecem depois de abrir a aba Processos uma vez.</source>
        <translation>تظهر العمليات وخيوط المعالجة بعد فتح لسان «العمليات» مرة واحدة.</translation>
    </message>
    <message>
        <source>%1 núcleos — uso nos últimos 90 segundos</source>
        <translation>%1 أنوية — الاستخدام خلال آخر 90 ثانية</translation>
    </message>
    <message>
        <source>Memória</source>
        <translation>الذاكرة</translation>
    </message>
    <message>
        <source>Composição</source>
        <translation>التركيب</translation>
    </message>
    <message>
        <source>Conectada</source>
        <translation>مثبّتة</translation>
    </message>
    <message>
        <source>Comprimida</source>
        <translation>مضغوطة</translation>
    </message>
    <message>
        <source>Arquivos em cache</source>
        <translation>ملفات مخبّأة</translation>
    </message>
    <message>
        <source>Swap usado</source>
        <translation>التبديل المستخدم</translation>
    </message>
    <message>
        <source>A memória está apertada: o sistema está comprimindo e usando o disco (swap). Feche apps que não está usando — veja quem mais consome na aba Processos, ordenando por Memória.</source>
        <translation>الذاكرة شحيحة: النظام يضغطها ويستخدم القرص (swap). أغلق التطبيقات التي لا تستخدمها — اعرف أيها يستهلك أكثر في لسان «العمليات» بالفرز حسب الذاكرة.</translation>
    </message>
    <message>
        <source>%1 em uso de %2</source>
        <translation>%1 مستخدمة من %2</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>القرص</translation>
    </message>
    <message>
        <source>Leitura e gravação de todos os discos</source>
        <translation>القراءة والكتابة لكل الأقراص</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>القراءة</translation>
    </message>
    <message>
        <source>Gravação</source>
        <translation>الكتابة</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Ver o que ocupa espaço</source>
        <translation>عرض ما يشغل المساحة</translation>
    </message>
    <message>
        <source>Rede</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Todas as conexões (Wi-Fi, cabo, VPN)</source>
        <translation>كل الاتصالات (Wi-Fi، كابل، VPN)</translation>
    </message>
    <message>
        <source>Recebido</source>
        <translation>المستلَم</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>المرسَل</translation>
    </message>
    <message>
        <source>Recebendo ↓</source>
        <translation>استلام ↓</translation>
    </message>
    <message>
        <source>Enviando ↑</source>
        <translation>إرسال ↑</translation>
    </message>
    <message>
        <source>Conectada (sistema)</source>
        <translation>مثبّتة (النظام)</translation>
    </message>
    <message>
        <source>Desempenho</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Ligado há %1</source>
        <translation>مدة التشغيل %1</translation>
    </message>
    <message>
        <source>%1 núcleos</source>
        <translation>%1 أنوية</translation>
    </message>
    <message>
        <source>L %1 · G %2</source>
        <translation>ق %1 · ك %2</translation>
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
        <translation>% المعالج</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>Meus processos</source>
        <translation>عملياتي</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>“%1” não é um aplicativo confiável e não abre arquivos.</source>
        <translation>«%1» ليس تطبيقًا موثوقًا ولا يفتح ملفات.</translation>
    </message>
    <message>
        <source>em %1 minuto</source>
        <translation>بعد %1 دقيقة</translation>
    </message>
    <message>
        <source>em %1 minutos</source>
        <translation>بعد %1 دقائق</translation>
    </message>
    <message>
        <source>em %1 hora</source>
        <translation>بعد %1 ساعة</translation>
    </message>
    <message>
        <source>em %1 horas</source>
        <translation>بعد %1 ساعات</translation>
    </message>
    <message>
        <source>em %1 dia</source>
        <translation>بعد %1 يوم</translation>
    </message>
    <message>
        <source>em %1 dias</source>
        <translation>بعد %1 أيام</translation>
    </message>
    <message>
        <source>em %1 semana</source>
        <translation>بعد %1 أسبوع</translation>
    </message>
    <message>
        <source>em %1 semanas</source>
        <translation>بعد %1 أسابيع</translation>
    </message>
    <message>
        <source>em %1 mês</source>
        <translation>بعد %1 شهر</translation>
    </message>
    <message>
        <source>em %1 meses</source>
        <translation>بعد %1 أشهر</translation>
    </message>
    <message>
        <source>em %1 ano</source>
        <translation>بعد %1 سنة</translation>
    </message>
    <message>
        <source>em %1 anos</source>
        <translation>بعد %1 سنوات</translation>
    </message>
    <message>
        <source>amanhã</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>próxima semana</source>
        <translation>الأسبوع القادم</translation>
    </message>
    <message>
        <source>semana passada</source>
        <translation>الأسبوع الماضي</translation>
    </message>
    <message>
        <source>próximo mês</source>
        <translation>الشهر القادم</translation>
    </message>
    <message>
        <source>mês passado</source>
        <translation>الشهر الماضي</translation>
    </message>
    <message>
        <source>próximo ano</source>
        <translation>السنة القادمة</translation>
    </message>
    <message>
        <source>ano passado</source>
        <translation>السنة الماضية</translation>
    </message>
    <message>
        <source>Remover dos Recentes</source>
        <translation>إزالة من الحديثة</translation>
    </message>
    <message>
        <source>Abrir local</source>
        <translation>فتح الموقع</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Forçar</source>
        <translation>فرض الإنهاء</translation>
    </message>
    <message>
        <source>Lendo processos…</source>
        <translation>جارٍ قراءة العمليات…</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>المعالج:</translation>
    </message>
    <message>
        <source>Memória:</source>
        <translation>الذاكرة:</translation>
    </message>
    <message>
        <source>Caminhos de processos de outros usuários só aparecem com privilégios de administrador.</source>
        <translation>لا تظهر مسارات عمليات المستخدمين الآخرين إلا بصلاحيات المدير.</translation>
    </message>
    <message>
        <source>Processos: %1</source>
        <translation>العمليات: %1</translation>
    </message>
    <message>
        <source>Threads: %1</source>
        <translation>خيوط المعالجة: %1</translation>
    </message>
    <message>
        <source>Forçar encerramento</source>
        <translation>فرض الإنهاء</translation>
    </message>
    <message>
        <source>Abrir local em nova aba</source>
        <translation>فتح الموقع في لسان جديد</translation>
    </message>
    <message>
        <source>Forçar o encerramento?</source>
        <translation>أتريد فرض الإنهاء؟</translation>
    </message>
    <message>
        <source>Encerrar processo?</source>
        <translation>أتريد إنهاء العملية؟</translation>
    </message>
    <message>
        <source>“%1” será fechado imediatamente. Trabalho não salvo será perdido.</source>
        <translation>سيُغلق «%1» فورًا. سيضيع العمل غير المحفوظ.</translation>
    </message>
    <message>
        <source>“%1” será solicitado a fechar (o app pode pedir para salvar).</source>
        <translation>سيُطلب من «%1» الإغلاق (قد يطلب التطبيق الحفظ).</translation>
    </message>
    <message>
        <source>A cópia anterior não pôde ir para a Lixeira.</source>
        <translation>تعذّر نقل النسخة السابقة إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>O arquivo baixado não confere com a atualização anunciada.</source>
        <translation>الملف المنزَّل لا يطابق التحديث المعلَن.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações não pôde ser lida.</source>
        <translation>تعذّرت قراءة رد خادم التحديثات.</translation>
    </message>
    <message>
        <source>O endereço de atualizações não usa uma conexão segura (https).</source>
        <translation>عنوان التحديثات لا يستخدم اتصالًا آمنًا (https).</translation>
    </message>
    <message>
        <source>O servidor de atualizações respondeu com o código %1.</source>
        <translation>ردّ خادم التحديثات بالرمز %1.</translation>
    </message>
    <message>
        <source>A resposta do servidor de atualizações é grande demais.</source>
        <translation>ردّ خادم التحديثات كبير جدًا.</translation>
    </message>
    <message>
        <source>“%1” não é um programa que possa ser aberto.</source>
        <translation>«%1» ليس برنامجًا يمكن فتحه.</translation>
    </message>
    <message>
        <source>O processo a esperar é inválido.</source>
        <translation>العملية المطلوب انتظارها غير صالحة.</translation>
    </message>
    <message>
        <source>O programa que reabre o Quillbrook não pôde ser iniciado: %1</source>
        <translation>تعذّر تشغيل البرنامج الذي يعيد فتح Quillbrook: %1</translation>
    </message>
    <message>
        <source>Remover da seção</source>
        <translation>إزالة من القسم</translation>
    </message>
    <message>
        <source>Remover da Mesa de trabalho</source>
        <translation>إزالة من طاولة العمل</translation>
    </message>
    <message>
        <source>Remover da seção (o arquivo continua no lugar)</source>
        <translation>إزالة من القسم (يبقى الملف في مكانه)</translation>
    </message>
    <message>
        <source>Remover desta lista</source>
        <translation>إزالة من هذه القائمة</translation>
    </message>
    <message>
        <source>Fixar pasta…</source>
        <translation>تثبيت مجلد…</translation>
    </message>
    <message>
        <source>Ícones</source>
        <translation>أيقونات</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>Adicionar app…</source>
        <translation>إضافة تطبيق…</translation>
    </message>
    <message>
        <source>Privacidade dos Recentes</source>
        <translation>خصوصية الملفات الحديثة</translation>
    </message>
    <message>
        <source>Nenhuma pasta fixada. Arraste pastas para cá ou use “Fixar pasta…”.</source>
        <translation>لا توجد مجلدات مثبّتة. اسحب المجلدات إلى هنا أو استخدم «تثبيت مجلد…».</translation>
    </message>
    <message>
        <source>Arraste aplicativos da pasta Aplicativos para cá ou use “Adicionar app…”. Soltar um arquivo em cima de um app abre o arquivo com ele.</source>
        <translation>اسحب التطبيقات إلى هنا أو استخدم «إضافة تطبيق…». إفلات ملف على تطبيق يفتح الملف به.</translation>
    </message>
    <message>
        <source>Os arquivos recentes aparecem depois de configurar as permissões.</source>
        <translation>تظهر الملفات الحديثة بعد ضبط الأذونات.</translation>
    </message>
    <message>
        <source>Configurar…</source>
        <translation>ضبط…</translation>
    </message>
    <message>
        <source>Fixar</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Aplicativos (*.desktop)</source>
        <translation>التطبيقات (*.desktop)</translation>
    </message>
    <message>
        <source>Limpar Recentes…</source>
        <translation>مسح الملفات الحديثة…</translation>
    </message>
    <message>
        <source>Ocultar Recentes (e parar de registrar)</source>
        <translation>إخفاء الملفات الحديثة (وإيقاف التسجيل)</translation>
    </message>
    <message>
        <source>Para mostrar de novo: Configurações → Geral → Privacidade</source>
        <translation>لإظهارها مجددًا: الإعدادات ← عام ← الخصوصية</translation>
    </message>
    <message>
        <source>Limpar os Recentes?</source>
        <translation>أتريد مسح الملفات الحديثة؟</translation>
    </message>
    <message>
        <source>A lista de arquivos usados recentemente é apagada. Nenhum arquivo é excluído.</source>
        <translation>تُمسح قائمة الملفات المستخدمة مؤخرًا. لا يُحذف أي ملف.</translation>
    </message>
    <message>
        <source>Limpar Recentes</source>
        <translation>مسح الملفات الحديثة</translation>
    </message>
    <message>
        <source>&amp;Instalar atualizações automaticamente</source>
        <translation>تثبيت التحديثات تل&amp;قائيًا</translation>
    </message>
    <message>
        <source>Mover o Quillbrook para a pasta Aplicativos?</source>
        <translation>أتريد نقل Quillbrook إلى مجلد التطبيقات؟</translation>
    </message>
    <message>
        <source>Assim ele aparece no menu de aplicativos e se atualiza sozinho. Fora da pasta Aplicativos, ele fica onde foi baixado.</source>
        <translation>عندها يظهر في قائمة التطبيقات ويحدّث نفسه. خارج مجلد التطبيقات يبقى حيث نُزّل.</translation>
    </message>
    <message>
        <source>Mover para Aplicativos</source>
        <translation>نقل إلى التطبيقات</translation>
    </message>
    <message>
        <source>Agora não</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Não perguntar de novo</source>
        <translation>عدم السؤال مجددًا</translation>
    </message>
    <message>
        <source>Não foi possível mover o Quillbrook.</source>
        <translation>تعذّر نقل Quillbrook.</translation>
    </message>
    <message>
        <source>Copie o Quillbrook para a pasta Applications da sua pasta pessoal e abra-o de lá.</source>
        <translation>انسخ Quillbrook إلى مجلد Applications في مجلدك الشخصي وافتحه من هناك.</translation>
    </message>
    <message>
        <source>Você está usando a versão mais recente.</source>
        <translation>لديك أحدث إصدار.</translation>
    </message>
    <message>
        <source>O Quillbrook %1 é a versão mais recente disponível.</source>
        <translation>أحدث إصدار متاح هو Quillbrook %1.</translation>
    </message>
    <message>
        <source>Não foi possível procurar atualizações.</source>
        <translation>تعذّر التحقق من وجود تحديثات.</translation>
    </message>
    <message>
        <source>Não foi possível instalar a atualização.</source>
        <translation>تعذّر تثبيت التحديث.</translation>
    </message>
    <message>
        <source>Atualização do Quillbrook</source>
        <translation>تحديث Quillbrook</translation>
    </message>
    <message>
        <source>Uma nova versão do Quillbrook está disponível!</source>
        <translation>يتوفر إصدار جديد من Quillbrook!</translation>
    </message>
    <message>
        <source>O Quillbrook %1 está disponível — você tem a versão %2.</source>
        <translation>يتوفر Quillbrook %1 — لديك الإصدار %2.</translation>
    </message>
    <message>
        <source>Notas da versão</source>
        <translation>ملاحظات الإصدار</translation>
    </message>
    <message>
        <source>Instalar atualização</source>
        <translation>تثبيت التحديث</translation>
    </message>
    <message>
        <source>Abrir página de download</source>
        <translation>فتح صفحة التنزيل</translation>
    </message>
    <message>
        <source>O Quillbrook %1 foi instalado.</source>
        <translation>ثُبّت Quillbrook %1.</translation>
    </message>
    <message>
        <source>Reinicie o Quillbrook para usar a nova versão.</source>
        <translation>أعد تشغيل Quillbrook لاستخدام الإصدار الجديد.</translation>
    </message>
    <message>
        <source>Reiniciar agora</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>Mais tarde</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Um gerenciador de arquivos com abas, feito para Linux.</source>
        <translation>مدير ملفات بألسنة، صُنع لـ Linux.</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Versão %1 (%2)</source>
        <translation>الإصدار %1 (%2)</translation>
    </message>
    <message>
        <source>Desenvolvido por</source>
        <translation>من تطوير</translation>
    </message>
    <message>
        <source>Verificar atualizações…</source>
        <translation>التحقق من التحديثات…</translation>
    </message>
    <message>
        <source>Automático — %1</source>
        <translation>تلقائي — %1</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>O idioma muda depois de reabrir o Quillbrook.</source>
        <translation>تتغير اللغة بعد إعادة فتح Quillbrook.</translation>
    </message>
    <message>
        <source>Reabrir agora</source>
        <translation>إعادة الفتح الآن</translation>
    </message>
    <message>
        <source>Abrir novas janelas em</source>
        <translation>فتح النوافذ الجديدة على</translation>
    </message>
    <message>
        <source>Exibição padrão</source>
        <translation>العرض الافتراضي</translation>
    </message>
    <message>
        <source>Mostrar itens ocultos</source>
        <translation>إظهار العناصر المخفية</translation>
    </message>
    <message>
        <source>Abrir fotos e vídeos no visualizador do Quillbrook</source>
        <translation>فتح الصور والفيديوهات في عارض Quillbrook</translation>
    </message>
    <message>
        <source>Pedir confirmação antes de mover para a Lixeira</source>
        <translation>السؤال قبل النقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>As mudanças valem para as próximas abas e janelas.</source>
        <translation>تسري التغييرات على الألسنة والنوافذ الجديدة.</translation>
    </message>
    <message>
        <source>Privacidade</source>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>Mostrar arquivos recentes na Mesa de trabalho</source>
        <translation>إظهار الملفات الحديثة على طاولة العمل</translation>
    </message>
    <message>
        <source>Desligado, o Quillbrook não mostra nem registra os arquivos que você abre.</source>
        <translation>عند الإيقاف، لا يعرض Quillbrook الملفات التي تفتحها ولا يسجّلها.</translation>
    </message>
    <message>
        <source>Limpar histórico de Recentes</source>
        <translation>مسح سجل الملفات الحديثة</translation>
    </message>
    <message>
        <source>Limpo</source>
        <translation>تم المسح</translation>
    </message>
    <message>
        <source>Acesso Total ao Disco</source>
        <translation>الوصول الكامل إلى القرص</translation>
    </message>
    <message>
        <source>Necessário para ver a Lixeira, pastas protegidas do sistema e para o Uso do disco contar tudo. Depois de ativar, feche e abra o Quillbrook.</source>
        <translation>مطلوب لرؤية سلة المهملات ومجلدات النظام المحمية، وليحسب «استخدام القرص» كل شيء. بعد تفعيله، أغلق Quillbrook وافتحه من جديد.</translation>
    </message>
    <message>
        <source>Abrir o assistente de permissões…</source>
        <translation>فتح مساعد الأذونات…</translation>
    </message>
    <message>
        <source>Mostrar a pasta da Lixeira</source>
        <translation>إظهار مجلد سلة المهملات</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>التحقق مجددًا</translation>
    </message>
    <message>
        <source>Bem-vindo ao Quillbrook</source>
        <translation>مرحبًا بك في Quillbrook</translation>
    </message>
    <message>
        <source>Para funcionar como um gerenciador de arquivos completo, o Quillbrook precisa de algumas permissões do sistema. Você pode mudar tudo depois em Configurações → Permissões.</source>
        <translation>ليعمل Quillbrook مديرًا كاملًا للملفات، يحتاج إلى بعض الأذونات من النظام. يمكنك تغيير كل شيء لاحقًا من الإعدادات ← الأذونات.</translation>
    </message>
    <message>
        <source>Libera a Lixeira, as pastas protegidas e o Uso do disco completo — sem avisos pasta por pasta.</source>
        <translation>يتيح الوصول إلى سلة المهملات والمجلدات المحمية و«استخدام القرص» كاملًا — دون مطالبات لكل مجلد.</translation>
    </message>
    <message>
        <source>Controlar o gerenciador de arquivos</source>
        <translation>التحكم في مدير الملفات</translation>
    </message>
    <message>
        <source>Usado para “Esvaziar Lixeira” em todos os discos.</source>
        <translation>يُستخدم لـ «إفراغ سلة المهملات» على كل الأقراص.</translation>
    </message>
    <message>
        <source>Controlar o Terminal</source>
        <translation>التحكم في الطرفية</translation>
    </message>
    <message>
        <source>Usado em “Abrir no Terminal” para deixar o nome do arquivo já digitado.</source>
        <translation>يستخدمه «فتح في الطرفية» ليكون اسم الملف مكتوبًا مسبقًا.</translation>
    </message>
    <message>
        <source>Na pasta que se abriu, a pasta **Trash** precisa ser sua e permitir leitura e escrita. Corrija as permissões dela e reabra o Quillbrook.</source>
        <translation>في المجلد الذي فُتح، يجب أن يكون مجلد **Trash** ملكك ويسمح بالقراءة والكتابة. أصلح أذوناته وأعد فتح Quillbrook.</translation>
    </message>
    <message>
        <source>Já corrigi — reabrir o Quillbrook</source>
        <translation>أصلحته — إعادة فتح Quillbrook</translation>
    </message>
    <message>
        <source>Pular por enquanto</source>
        <translation>التخطي الآن</translation>
    </message>
    <message>
        <source>Não mostrar de novo</source>
        <translation>عدم الإظهار مجددًا</translation>
    </message>
    <message>
        <source>Sem isso, este assistente aparece ao abrir o Quillbrook enquanto faltar o Acesso Total ao Disco</source>
        <translation>دون ذلك، يظهر المساعد عند فتح Quillbrook ما دام الوصول الكامل إلى القرص غير متاح</translation>
    </message>
    <message>
        <source>Concluir</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Permitir tudo</source>
        <translation>السماح بالكل</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Atualizações</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>الأذونات</translation>
    </message>
    <message>
        <source>O Quillbrook não pôde ser reaberto e continua aberto.</source>
        <translation>تعذّرت إعادة فتح Quillbrook، وسيبقى مفتوحًا.</translation>
    </message>
    <message>
        <source>A pasta da Lixeira não pôde ser mostrada.</source>
        <translation>تعذّر إظهار مجلد سلة المهملات.</translation>
    </message>
    <message>
        <source>Instalar atualizações automaticamente</source>
        <translation>تثبيت التحديثات تلقائيًا</translation>
    </message>
    <message>
        <source>Verificar atualizações agora</source>
        <translation>التحقق من التحديثات الآن</translation>
    </message>
    <message>
        <source>O Quillbrook procura versões novas ao abrir e a cada hora. Quando há, aparece um aviso com as novidades.</source>
        <translation>يبحث Quillbrook عن إصدارات جديدة عند فتحه وكل ساعة. وعند وجود إصدار جديد، يعرض إشعارًا بما هو جديد.</translation>
    </message>
    <message>
        <source>Esta versão do Quillbrook não procura atualizações.</source>
        <translation>هذا الإصدار من Quillbrook لا يبحث عن تحديثات.</translation>
    </message>
    <message>
        <source>O anúncio da atualização não indica onde obtê-la.</source>
        <translation>لا يذكر إعلان التحديث مكان الحصول عليه.</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Buscar processo ou PID</source>
        <translation>البحث عن عملية أو PID</translation>
    </message>
    <message>
        <source>Quillbrook</source>
        <translation>Quillbrook</translation>
    </message>
    <message>
        <source>A nova versão abre da próxima vez que você abrir o Quillbrook.</source>
        <translation>يُفتح الإصدار الجديد في المرة القادمة التي تفتح فيها Quillbrook.</translation>
    </message>
    <message>
        <source>&amp;%1</source>
        <translation>&amp;%1</translation>
    </message>
    <message>
        <source>Não foi possível carregar o suporte de rede.</source>
        <translation>تعذّر تحميل دعم الشبكة.</translation>
    </message>
</context>
</TS>
