/*
 * Checks how delimited windows-1252 files are read: split into fields, converted by declared type
 * and tested for damage. Most tests write a small file into a temporary root, read it into a
 * CsvFile and question that object. Reading itself accepts damaged text; checkText, checkEnded and
 * check are separate calls that throw a CsvFieldError naming file, line and field. Records are
 * numbered from 0, fields and lines from 1.
 */
#include "platform/CsvReader.h"
#include "platform/Currency.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using platform::CsvField;
using platform::CsvFile;
using platform::CsvType;

TEST(CsvReader, SplitsQuotedFields)
{
    struct Caso {
        const char *linha;
        QStringList campos;
    };
    // Inside quotes a separator is text and a doubled quote stands for one. A trailing separator
    // opens one more field, so the last case gives two empty fields, not one.
    const Caso casos[] = {
        {R"("951","027",2024,15.50)", {"951", "027", "2024", "15.50"}},
        {R"("RUA A, 10",,"")", {"RUA A, 10", "", ""}},
        {R"("ANA ""NINA"" LIMA",1)", {R"(ANA "NINA" LIMA)", "1"}},
        {R"(SEM ASPAS,"x")", {"SEM ASPAS", "x"}},
        {R"("",)", {"", ""}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CsvFile::splitLine(QString::fromUtf8(c.linha)), c.campos) << c.linha;
}

TEST(CsvReader, ReadsAnsiRecordsWithTheirLines)
{
    testing_support::TempRoot raiz;
    // The bytes are windows-1252 (0xC9 is É). The second line is blank and the last one ends in LF
    // alone.
    const QString caminho = raiz.write(QStringLiteral("a/XX202403.CPF"),
                                       QByteArray("\"1\",\"JOS\xC9\"\r\n\r\n\"2\",\"A\xC7\xC3O\"\n"));
    const CsvFile f = CsvFile::read(caminho);
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f.record(0).line, 1);
    EXPECT_EQ(f.record(1).line, 3);
    EXPECT_EQ(f.text(0, 2), QStringLiteral("JOSÉ"));
    EXPECT_EQ(f.text(1, 2), QStringLiteral("AÇÃO"));
    EXPECT_EQ(f.text(1, 9), QString());   // beyond the record's end

    // By default a missing file reads as an empty one that exists() tells apart. With false as the
    // second argument it is an error.
    const CsvFile ausente = CsvFile::read(raiz.path() + QStringLiteral("/nada.CPF"));
    EXPECT_FALSE(ausente.exists());
    EXPECT_TRUE(ausente.isEmpty());
    EXPECT_THROW(CsvFile::read(raiz.path() + QStringLiteral("/nada.CPF"), false), FileError);
}

TEST(CsvReader, GivesEachLineAsItStands)
{
    testing_support::TempRoot raiz;
    // The last line starts with a blank and ends in two empty fields, which trimming or rejoining
    // the fields could lose.
    const QString caminho = raiz.write(QStringLiteral("LINHAS.TXT"),
                                       QByteArray("\"RUA A, 10\";\"ANA \"\"NINA\"\"\";\xC9\r\n\r\n 7;;\n"));
    const CsvFile f = CsvFile::read(caminho, true, u';');
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f.text(0, 1), QStringLiteral("RUA A, 10"));
    // text() gives the field without its quotes, while line() keeps quotes, doubled quotes and
    // separators as in the file, only decoded and without the line end.
    EXPECT_EQ(f.line(0), QStringLiteral("\"RUA A, 10\";\"ANA \"\"NINA\"\"\";É"));
    EXPECT_EQ(f.line(1), QStringLiteral(" 7;;"));

    // Not split, a line's quotes and separators are its own: one left open is no fault.
    const QString aberta = raiz.write(QStringLiteral("ABERTA.TXT"), QByteArray("AB \"x,y;z\r\n"));
    // The whole line becomes the one field of its record, so checkText has no quoting to judge and
    // passes.
    const CsvFile linhas = CsvFile::readLines(aberta);
    linhas.checkText();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas.line(0), QStringLiteral("AB \"x,y;z"));
    EXPECT_EQ(linhas.record(0).fields, QStringList{QStringLiteral("AB \"x,y;z")});
    // The same bytes split at commas leave a quote inside a field that does not begin with one,
    // which checkText refuses.
    EXPECT_THROW(CsvFile::read(aberta).checkText(), platform::CsvFieldError);
    // Unlike read with its default arguments, readLines throws when the file is missing.
    EXPECT_THROW(CsvFile::readLines(raiz.path() + QStringLiteral("/NADA.TXT")), FileError);
}

TEST(CsvReader, ConvertsByDeclaredType)
{
    testing_support::TempRoot raiz;
    const QString caminho =
        raiz.write(QStringLiteral("XX202403.CPF"), QByteArray("\"abc\",42,-7,1234.5,,\"12345678901\",2a,1x5,\"1.2.3\"\r\n"));
    const CsvFile f = CsvFile::read(caminho);
    // The number after the type is the greatest width: three characters in a width of 3 still fit.
    EXPECT_EQ(f.value(0, 1, {CsvType::Text, 3}).toString(), QStringLiteral("abc"));
    EXPECT_EQ(f.value(0, 2, {CsvType::Integer}).toLongLong(), 42);
    EXPECT_EQ(f.value(0, 3, {CsvType::Integer}).toLongLong(), -7);
    EXPECT_EQ(f.value(0, 4, {CsvType::Decimal}).value<Currency>(), Currency::fromString(QStringLiteral("1234.5")));
    // An empty field is a null value for the number types, not a zero.
    EXPECT_TRUE(f.value(0, 5, {CsvType::Integer}).isNull());
    EXPECT_TRUE(f.value(0, 5, {CsvType::Decimal}).isNull());
    // QString() compares equal to an empty string, so this does not tell a null text from an empty
    // one.
    EXPECT_EQ(f.value(0, 5, {CsvType::Text, 3}).toString(), QString());

    // Field number and the format it must fail under. The fields are 11 characters against 9,
    // "2a", "1x5", "1.2.3", and "42" against a width of 1.
    struct Falha {
        int campo;
        CsvField formato;
    };
    // Too long, a letter in an integer, malformed amounts, a number wider than declared.
    for (const Falha &c : {Falha{6, {CsvType::Text, 9}}, Falha{7, {CsvType::Integer}}, Falha{8, {CsvType::Decimal}},
                           Falha{9, {CsvType::Decimal}}, Falha{2, {CsvType::Integer, 1}}}) {
        try {
            // The column name passed here serves the message, which shows it in brackets after the
            // field number.
            f.value(0, c.campo, c.formato, QStringLiteral("COLUNA"));
            ADD_FAILURE() << "campo " << c.campo;
        } catch (const platform::CsvFieldError &e) {
            EXPECT_TRUE(e.message().startsWith(
                QStringLiteral("Arquivo XX202403.CPF, linha 1, campo %1 (COLUNA): ").arg(c.campo)))
                << e.message().toStdString();
        }
    }
}

TEST(CsvReader, AMessageQuotesAtMostAHundredCharactersOfAField)
{
    testing_support::TempRoot raiz;
    // Four megabytes in one field, so a message that quoted the field whole would be as large.
    const QByteArray enorme(4 * 1024 * 1024, 'A');
    const CsvFile f = CsvFile::read(raiz.write(QStringLiteral("XX202403.CPF"), "\"" + enorme + "\",7" + enorme + "\r\n"));
    for (const auto &[campo, formato] : {std::pair{1, CsvField{CsvType::Text, 60}}, std::pair{2, CsvField{CsvType::Integer}}}) {
        try {
            f.value(0, campo, formato);
            ADD_FAILURE() << "campo " << campo;
        } catch (const platform::CsvFieldError &e) {
            // The quoted part has 100 characters in both cases: 100 times A for the first field,
            // the 7 and 99 times A for the second.
            const QString citado = QString(campo == 1 ? 100 : 99, u'A');
            EXPECT_TRUE(e.message().contains(u'"' + (campo == 1 ? citado : u'7' + citado) + QStringLiteral("...\"")))
                << campo;
            // The cut quotation must not come with a second, uncut copy of the field elsewhere in
            // the message.
            EXPECT_LT(e.message().size(), 200);
        }
    }
}

TEST(CsvReader, RefusesTextThatIsNoWindows1252OrLeavesAQuoteOpen)
{
    struct Caso {
        const char *caso;
        QByteArray conteudo;
        QString mensagem;   // empty: the text is sound
    };
    // Each character followed by a zero byte is UTF-16 in little-endian order, here without the
    // mark that would announce it.
    QByteArray utf16;
    for (char c : QByteArray("\"1\",\"A\"\r\n"))
        utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    // Only line and field are left open; each case fills them in that order and adds its own
    // ending.
    const QString na = QStringLiteral("Arquivo XX202403.CPF, linha %1, campo %2: ");
    const Caso casos[] = {
        {"windows-1252", QByteArray("\"1\",\"JOS\xC9\"\r\n\"2\",\"A B\"\r\n"), QString()},
        {"tabulação", QByteArray("\"1\",\"A\tB\"\r\n"), na.arg(1).arg(2) + QStringLiteral("caractere inválido (byte 0x09)")},
        {"aspas abertas", QByteArray("\"1\",\"A\"\r\n\"2\",\"B,3\r\n\"4\",\"C\"\r\n"),
         na.arg(2).arg(2) + QStringLiteral("aspas não fechadas (a linha termina dentro de um texto)")},
        // The first field's closing quote lost: the next field's opening quote closes it.
        {"aspas do primeiro campo abertas", QByteArray("\"101,\"027\",2024\r\n"),
         na.arg(1).arg(1) + QStringLiteral("texto depois das aspas que fecham o campo")},
        {"texto depois das aspas", QByteArray("\"1\",\"A\"B,2\r\n"),
         na.arg(1).arg(2) + QStringLiteral("texto depois das aspas que fecham o campo")},
        {"aspas de abertura perdidas", QByteArray("\"1\",A\",2\r\n"),
         na.arg(1).arg(2) + QStringLiteral("aspas dentro de um campo sem aspas")},
        {"aspas no meio de um campo sem aspas", QByteArray("\"1\",ADM GERAL \"EXTRA\",1\r\n"),
         na.arg(1).arg(2) + QStringLiteral("aspas dentro de um campo sem aspas")},
        {"aspas dobradas e separador entre aspas", QByteArray("\"1\",\"A \"\"B\"\", C\",\"\"\r\n"), QString()},
        {"UTF-16 sem marca", utf16, na.arg(1).arg(1) + QStringLiteral("texto UTF-16; o arquivo deve estar em windows-1252")},
        {"um byte nulo", QByteArray("\"1\",\"A\"\r\n\"2\",\"B", 16) + QByteArray(1, '\0') + "C\"\r\n",
         na.arg(2).arg(2) + QStringLiteral("caractere nulo (byte 0x00)")},
        {"controle", QByteArray("\"1\",\"A\x01\"\r\n"), na.arg(1).arg(2) + QStringLiteral("caractere inválido (byte 0x01)")},
        {"retorno sozinho", QByteArray("\"1\",\"A\rB\"\r\n"), na.arg(1).arg(2) + QStringLiteral("caractere inválido (byte 0x0D)")},
        {"indefinido", QByteArray("\"1\",\"A\x81\"\r\n"), na.arg(1).arg(2) + QStringLiteral("caractere inválido (byte 0x81)")},
        {"UTF-8", QStringLiteral("\"1\",\"AÇÃO\"\r\n").toUtf8(),
         na.arg(1).arg(2) + QStringLiteral("texto UTF-8; o arquivo deve estar em windows-1252")},
        {"windows-1252 com Ã e Â", QByteArray("\"1\",\"JO\xC3O \xC3\",\"\xC2NGELA\"\r\n"), QString()},
        {"uma linha UTF-8 num arquivo windows-1252",
         QByteArray("\"1\",\"JOS\xC9\"\r\n\"2\",\"A\xC3\x87\xC3\x83O\"\r\n\"3\",\"\xC9\"\r\n"),
         na.arg(2).arg(2) + QStringLiteral("texto UTF-8; o arquivo deve estar em windows-1252")},
        {"numero em UTF-8", QByteArray("\"1\",\"JOS\xC9\"\r\n\"2\",\"N\xC2\xBA 5\"\r\n"),
         na.arg(2).arg(2) + QStringLiteral("texto UTF-8; o arquivo deve estar em windows-1252")},
    };
    for (const Caso &c : casos) {
        testing_support::TempRoot raiz;
        // The name is fixed because the expected messages contain it; a fresh root per case keeps
        // the files apart.
        const CsvFile f = CsvFile::read(raiz.write(QStringLiteral("XX202403.CPF"), c.conteudo));
        // Both ways out are checked: passing is right only with no message expected, and a sound
        // case that throws fails because its expected message is empty.
        try {
            f.checkText();
            EXPECT_TRUE(c.mensagem.isEmpty()) << c.caso;
        } catch (const platform::CsvFieldError &e) {
            EXPECT_EQ(e.message(), c.mensagem) << c.caso;
        }
    }
}

TEST(CsvReader, AFileCutInItsLastLineIsRefused)
{
    struct Caso {
        const char *caso;
        QByteArray conteudo;
        bool cortado;
    };
    // Only a final LF proves that the last line is whole. A lone CR at the end counts as cut even
    // though the field before it looks complete, and an empty file has no last line to be cut.
    const Caso casos[] = {
        {"inteiro", "101;AQUISICAO\r\n102;OBRA\r\n", false},
        {"linhas em branco no fim", "101;AQUISICAO\r\n\r\n", false},
        {"fim só com LF", "101;AQUISICAO\n", false},
        {"vazio", "", false},
        {"cortado no último campo", "101;AQUISICAO\r\n102;AQUIS", true},
        {"cortado antes do LF", "101;AQUISICAO\r\n102;OBRA\r", true},
    };
    for (const Caso &c : casos) {
        testing_support::TempRoot raiz;
        const CsvFile f = CsvFile::read(raiz.write(QStringLiteral("501.txt"), c.conteudo), true, u';');
        try {
            f.checkEnded();
            EXPECT_FALSE(c.cortado) << c.caso;
        } catch (const platform::CsvFieldError &e) {
            EXPECT_TRUE(c.cortado) << c.caso;
            EXPECT_EQ(e.message(), QStringLiteral("Arquivo 501.txt, linha 2, campo 2: linha cortada (o arquivo termina "
                                                  "sem o fim da última linha)"))
                << c.caso;
        }
    }
}

TEST(CsvReader, ASkippedRecordMustStillHoldTheLayoutsFields)
{
    testing_support::TempRoot raiz;
    const platform::CsvLayout leiaute{{{QStringLiteral("C1"), {CsvType::Text, 3}}, {QStringLiteral("C2"), {CsvType::Integer}}}};
    // Chooses the records to check in full: those whose first field has three characters. "9999"
    // has four, so its record is skipped.
    const auto tipoDeTres = [](const CsvFile &f, int i) { return f.text(i, 1).size() == 3; };
    // A well-formed line of another code is skipped; one of another field count is not.
    const CsvFile bom = CsvFile::read(raiz.write(QStringLiteral("a.txt"), "\"101\",1\r\n\"9999\",x\r\n"));
    // The skipped line has an x in the integer column C2, and no fault is raised because its
    // contents are not converted.
    EXPECT_NO_THROW(bom.check(leiaute, tipoDeTres));
    // Here the skipped line has one field where the layout has two. The count is tested before the
    // record is passed over, so a damaged line cannot hide behind an unknown code.
    const CsvFile curto = CsvFile::read(raiz.write(QStringLiteral("b.txt"), "\"101\",1\r\n\"9999\"\r\n"));
    try {
        curto.check(leiaute, tipoDeTres);
        ADD_FAILURE() << "linha curta aceita";
    } catch (const platform::CsvFieldError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Arquivo b.txt, linha 2, campo 2 (C2): campo ausente (a linha tem 1 campos; "
                                              "o registro tem 2)"));
    }
}

TEST(CsvReader, ChecksARecordAgainstItsLayout)
{
    platform::CsvLayout leiaute;
    leiaute.columns = {{QStringLiteral("TIPO"), {CsvType::Text, 3}},
                       {QStringLiteral("DATA"), {CsvType::Date}},
                       {QStringLiteral("VALOR"), {CsvType::Decimal}},
                       {QStringLiteral("NOME"), {CsvType::Text, 10}}};
    // One line with the layout's allowance for fields after its columns: how many may follow, and
    // whether those must be empty.
    struct Caso {
        const char *linha;
        int naoLidos;
        bool naoLidosVazios;
        QString mensagem;   // empty: the record is sound
    };
    const QString na = QStringLiteral("Arquivo XX202403.CPF, linha 1, campo %1");
    // With an allowance of one, a fifth field passes, unless it must be empty and holds X. With
    // six fields the message still names field 5, the first beyond the columns. The amount written
    // 10,50 splits in two and makes five fields; it is reported as a decimal comma in VALOR, not
    // as a field too many, since that is the real mistake. In 20241399 the month is 13, and in
    // 1O.50 the second character is a letter.
    const Caso casos[] = {
        {R"("951",20240131,10.50,"ANA")", 0, false, QString()},
        {R"("951",20240131,10.50,"ANA",)", 1, true, QString()},
        {R"("951",20240131,10.50,"ANA","X")", 1, false, QString()},
        {R"("951",20240131,10.50,"ANA","X")", 1, true, na.arg(5) + QStringLiteral(": campo a mais (a linha tem 5 campos; o registro tem 4)")},
        {R"("951",20240131,10.50)", 0, false, na.arg(4) + QStringLiteral(" (NOME): campo ausente (a linha tem 3 campos; o registro tem 4)")},
        {R"("951",20240131,10.50,"ANA","X","Y")", 1, false, na.arg(5) + QStringLiteral(": campo a mais (a linha tem 6 campos; o registro tem 4)")},
        {R"("951",20240131,10,50,"ANA")", 0, false, na.arg(3) + QStringLiteral(" (VALOR): \"10,50\" não é um valor (o separador decimal é o ponto)")},
        {R"("951",20241399,10.50,"ANA")", 0, false, na.arg(2) + QStringLiteral(" (DATA): \"20241399\" não é uma data AAAAMMDD")},
        {R"("951",20240131,1O.50,"ANA")", 0, false, na.arg(3) + QStringLiteral(" (VALOR): \"1O.50\" não é um valor")},
        {R"("951",20240131,10.50,"ANA MARIA SOUZA")", 0, false, na.arg(4) + QStringLiteral(" (NOME): \"ANA MARIA SOUZA\" excede 10 caracteres")},
    };
    for (const Caso &c : casos) {
        testing_support::TempRoot raiz;
        const CsvFile f = CsvFile::read(raiz.write(QStringLiteral("XX202403.CPF"), QByteArray(c.linha) + "\r\n"));
        // The layout is shared by the cases, so both allowances are set anew before each check.
        leiaute.unread = c.naoLidos;
        leiaute.unreadEmpty = c.naoLidosVazios;
        try {
            f.check(leiaute);
            EXPECT_TRUE(c.mensagem.isEmpty()) << c.linha;
        } catch (const platform::CsvFieldError &e) {
            EXPECT_EQ(e.message(), c.mensagem) << c.linha;
        }
    }
}
