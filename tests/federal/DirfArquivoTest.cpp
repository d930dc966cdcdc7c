/*
 * Runs the Dirf generation on a temporary database and compares the text files, table rows and
 * counts it leaves with expected values. The DirfRegistros tests call the record formatters
 * directly and need no database. A generation test builds a fresh Exercicio, adds rows or changes
 * its context, calls GeraDirf and reads DIRF.TXT back through beneficiario or
 * documentosDeclarados. Rows and context changes must come before GeraDirf, which takes both as
 * its input. No state passes from one Exercicio to the next, so loops over cases build one per
 * case.
 */
#include "DirfFixtureTest.h"

#include "platform/Errors.h"

#include <QFile>

using namespace federal;
using namespace dirf_teste;
using testing_support::TempDatabase;

namespace {

// A zero amount as ValorDirf writes it, thirteen digits counting cents. The expected monthly
// records below are pieced together from it.
const QString Z = u"0000000000000"_s;

// One filled database and one empty output folder, both gone when the object goes. The members are
// built before the constructor body runs, so exercicio finds the database ready. ctx() returns a
// new context by value: a test changes its own copy and must pass that copy to GeraDirf, as a
// later e.ctx() starts again from the defaults.
struct Exercicio {
    TempDatabase t;
    QTemporaryDir pasta;
    Exercicio() { exercicio(t.db()); }
    platform::Database &db() { return t.db(); }
    ContextoDirf ctx() const { return contexto(pasta.path()); }
    QString arquivo(const QString &nome) const { return pasta.filePath(nome); }
};

// The lines of a file from its first line opening a person of the given document to the next person or group.
QStringList beneficiario(const QStringList &linhas, const QString &documento)
{
    // The opening line comes first in the result, so index 1 is the first record below it. A
    // person declared in two groups gets the lines of both blocks, one after the other. An empty
    // result means the person is not declared.
    QStringList r;
    bool dentro = false;
    for (const QString &l : linhas) {
        const bool abre = l.startsWith(u"BPFDEC|"_s) || l.startsWith(u"BPJDEC|"_s);
        // Decided again at each line that opens a person or group or ends the file; the records in
        // between keep the last decision. A group line always closes the block, since abre is
        // false there.
        if (abre || l.startsWith(u"IDREC|"_s) || l.startsWith(u"FIMDIRF|"_s))
            dentro = abre && l.section(u'|', 1, 1) == documento;
        if (dentro)
            r << l;
    }
    return r;
}

// Group codes and documents mixed in file order, so that a comparison also proves under which
// group each person stands: 0561, 44444444444, 0588 puts that person in 0561 and leaves 0588
// empty.
QStringList documentosDeclarados(const QStringList &linhas)
{
    QStringList r;
    for (const QString &l : linhas)
        if (l.startsWith(u"BPFDEC|"_s) || l.startsWith(u"BPJDEC|"_s))
            r << l.section(u'|', 1, 1);
        else if (l.startsWith(u"IDREC|"_s))
            r << l.section(u'|', 1, 1);
    return r;
}

}

TEST(DirfRegistros, AmountsNamesAndTheFixedParts)
{
    // Amounts become cents padded to thirteen characters. Half a cent goes up to one cent and less
    // is dropped. A minus sign takes one of the thirteen places, and an amount of fourteen digits
    // is written whole rather than cut.
    const struct {
        const char *valor;
        QString esperado;
    } valores[] = {
        {"1234.56", u"0000000123456"_s},
        {"0", Z},
        {"0.004", Z},
        {"0.005", u"0000000000001"_s},
        {"-5", u"-000000000500"_s},
        {"123456789012.34", u"12345678901234"_s},
    };
    for (const auto &c : valores)
        EXPECT_EQ(ValorDirf(Currency::fromString(QString::fromLatin1(c.valor))), c.esperado) << c.valor;

    EXPECT_EQ(Nome60(u"ANA"_s), u"ANA"_s + QString(57, u' '));
    EXPECT_EQ(Nome60(QString(70, u'X')), QString(60, u'X'));
    // Accented letters outside the kept set are dropped, not replaced by their plain letter: JOÃO
    // gives JOO. Digits and hyphens go too, while spaces stay, even the one left at the end.
    EXPECT_EQ(SoLetras(u"JOÃO DA SILVA-2 Ção áéíóú ÂÊÔÕ"_s), u"JOO DA SILVA Ço áéíóú "_s);

    // The first year is the one after the calendar year passed in: 2022 gives 2023, then 2022.
    EXPECT_EQ(RegistroCabecalho(2022, u"ARNZRXP"_s), u"Dirf|2023|2022|N||ARNZRXP|"_s);
    EXPECT_EQ(RegistroCabecalho(2022, u"XJFSFHB"_s), u"Dirf|2023|2022|N||XJFSFHB|"_s);
    EXPECT_EQ(RegistroIdRec(u"0588"_s), u"IDREC|0588|"_s);
    EXPECT_EQ(RegistroFim(), u"FIMDIRF|"_s);
    // Months count from zero, so index 11 is December: eleven zero fields, then 1.00 as 100 cents,
    // then one empty field that closes the record.
    Meses m{};
    m[11] = Currency::fromString(u"1"_s);
    EXPECT_EQ(RegistroMensal(u"RTRT"_s, m), u"RTRT|"_s + QString(Z + u'|').repeated(11) + u"0000000000100||"_s);
}

TEST(DirfRegistros, TheThresholdIsANumberAndNotBelowOneReal)
{
    // The text uses a decimal comma. Zero and negative values are raised to 1, while text that is
    // no number throws instead of falling back to a default.
    EXPECT_EQ(LimiteDirf(u"6000"_s), Currency::fromInteger(6000));
    EXPECT_EQ(LimiteDirf(u"6000,01"_s), Currency::fromString(u"6000.01"_s));
    EXPECT_EQ(LimiteDirf(u"0"_s), Currency::fromInteger(1));
    EXPECT_EQ(LimiteDirf(u"-3"_s), Currency::fromInteger(1));
    EXPECT_THROW(LimiteDirf(u"12a"_s), ConversionError);
}

TEST(DirfRegistros, TheDeclarantIsTheOrganTheEntityOrWithExcetoTheEntityAsStored)
{
    ContextoDirf c = contexto(u"/tmp"_s);
    const QString entidade = Nome60(u"PREFEITURA MUNICIPAL DE TESTE"_s);
    EXPECT_EQ(RegistroDeclarante(c),
              u"DECPJ|12345678000195|"_s + entidade + u"|2|99999999999|N|N|N|N|N|N|N|N||"_s);
    c.CnpjOrgao = c.CnpjDeclarante = u"11222333000144"_s;
    // SoLetras removes the hyphen but not the spaces around it, hence the two spaces in the
    // expected name.
    c.NomeDeclarante = SoLetras(u"Secretaria de Saúde - Fundo"_s);
    EXPECT_EQ(RegistroDeclarante(c), u"DECPJ|11222333000144|"_s + Nome60(u"Secretaria de Saúde  Fundo"_s) +
                                         u"|2|99999999999|N|N|N|N|N|N|N|N||"_s);
    // The organ's CNPJ and name are still set here; Exceto alone brings the entity's back, and its
    // name then goes without the padding to 60.
    c.Exceto = true;
    EXPECT_EQ(RegistroDeclarante(c),
              u"DECPJ|12345678000195|PREFEITURA MUNICIPAL DE TESTE|2|99999999999|N|N|N|N|N|N|N|N||"_s);
}

TEST(Dirf, TheFilesOfTheExerciseByteForByte)
{
    Exercicio e;
    const ResultadoDirf r = GeraDirf(e.ctx(), e.db());
    EXPECT_EQ(testing_support::readAll(e.arquivo(u"DIRF.TXT"_s)),
              testing_support::readAll(testing_support::fixturePath(u"federal/DIRF.TXT"_s)));
    EXPECT_EQ(testing_support::readAll(e.arquivo(u"CONPROVANTE.TXT"_s)),
              testing_support::readAll(testing_support::fixturePath(u"federal/CONPROVANTE.TXT"_s)));
    EXPECT_EQ(r.PessoasFisicas, 4);   // Davi and Elisa under 0561, Ana and Carla under 0588
    EXPECT_EQ(r.PessoasJuridicas, 1);
    // Only the two persons under 0588 leave a row; the per-diem persons and the legal person
    // counted above leave none.
    EXPECT_EQ(linhasDirf(e.db()), (QStringList{u"0508 11111111111 ANA SOUZA"_s, u"0508 33333333333 CARLA DIAS"_s}));

    // A second run gives the same files and the same rows.
    GeraDirf(e.ctx(), e.db());
    EXPECT_EQ(testing_support::readAll(e.arquivo(u"DIRF.TXT"_s)),
              testing_support::readAll(testing_support::fixturePath(u"federal/DIRF.TXT"_s)));
    EXPECT_EQ(linhasDirf(e.db()).size(), 2);
}

TEST(Dirf, TheThresholdDecidesWhoIsDeclaredWithoutTax)
{
    // Ana's year adds up to 6000.00 and Bruno's to 5999.99, neither with tax withheld. At 6000 Ana
    // is in and Bruno is one cent short; at 5999,99 both are in.
    const struct {
        const char *limite;
        bool ana, bruno;
    } casos[] = {
        {"6000", true, false},      // equal counts
        {"6000,01", false, false},  // one cent above Ana's year
        {"5999,99", true, true},
        {"0", true, true},          // acts as 1.00
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.limite);
        Exercicio e;
        ContextoDirf ctx = e.ctx();
        ctx.LimiteTexto = QString::fromLatin1(c.limite);
        GeraDirf(ctx, e.db());
        const QStringList linhas = linhasDe(e.arquivo(u"DIRF.TXT"_s));
        EXPECT_EQ(!beneficiario(linhas, u"11111111111"_s).isEmpty(), c.ana);
        EXPECT_EQ(!beneficiario(linhas, u"22222222222"_s).isEmpty(), c.bruno);
        // Carla has tax withheld: declared whatever the threshold.
        EXPECT_FALSE(beneficiario(linhas, u"33333333333"_s).isEmpty());
    }
}

TEST(Dirf, TheGroupsWrittenFollowTheirBoxes)
{
    Exercicio e;
    ContextoDirf ctx = e.ctx();
    ctx.Grupo0561 = false;
    ctx.Grupo1708 = false;
    ctx.LimiteTexto = u"99999999"_s;
    // Withheld tax declares a person whatever the threshold, so a high limit alone would leave
    // Carla in. With both lists empty no retention counts as income tax, and nobody qualifies.
    ctx.ContasIrrf.clear();
    ctx.ClassificacoesIrrf.clear();
    const ResultadoDirf r = GeraDirf(ctx, e.db());
    // A checked group with nobody qualifying still opens; unchecked groups write nothing.
    EXPECT_EQ(documentosDeclarados(linhasDe(e.arquivo(u"DIRF.TXT"_s))), QStringList{u"0588"_s});
    EXPECT_EQ(documentosDeclarados(linhasDe(e.arquivo(u"CONPROVANTE.TXT"_s))), QStringList{u"0588"_s});
    EXPECT_EQ(r.PessoasFisicas, 0);
    EXPECT_TRUE(linhasDirf(e.db()).isEmpty());
}

TEST(Dirf, TheOrganFilterAndExcetoOverTheOrgansOfOneCnpj)
{
    // The list names the organs to take or, with exceto, those to leave out. A group code followed
    // by another code, or by the end of the list, is a group that opened with nobody in it.
    const struct {
        bool exceto;
        QStringList declarados;
    } casos[] = {
        // Organs 01-02-03: Davi's per diem (01), Ana and Carla (01, 02), Alfa (01); Elisa's per diem is 04's.
        {false, {u"0561"_s, u"44444444444"_s, u"0588"_s, u"11111111111"_s, u"33333333333"_s, u"1708"_s,
                 u"66666666000166"_s}},
        // Exceto: only what organ 04 paid.
        {true, {u"0561"_s, u"55555555555"_s, u"0588"_s, u"1708"_s}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.exceto);
        Exercicio e;
        ContextoDirf ctx = e.ctx();
        ctx.ListaOrgaos = u"01-02-03"_s;
        ctx.CnpjOrgao = ctx.CnpjDeclarante = u"11222333000144"_s;
        ctx.NomeDeclarante = u"Secretaria de Saúde  Fundo"_s;
        ctx.Exceto = c.exceto;
        GeraDirf(ctx, e.db());
        EXPECT_EQ(documentosDeclarados(linhasDe(e.arquivo(u"DIRF.TXT"_s))), c.declarados);
    }
}

TEST(Dirf, APerDiemPersonOfTheChosenOrgansCountsHisAmountsOfEveryOrgan)
{
    Exercicio e;
    // Another per-diem payment to Davi, by organ 04.
    empenho(e.db(), 8, 4, u"33901400"_s, u"04"_s);
    pagamento(e.db(), 10, 8, QDate(2023, 6, 20), "25.00");
    ContextoDirf ctx = e.ctx();
    ctx.ListaOrgaos = u"01"_s;
    ctx.CnpjOrgao = ctx.CnpjDeclarante = u"11222333000144"_s;
    GeraDirf(ctx, e.db());
    // Organ 01 selects Davi, but his June also holds the 25.00 of organ 04: 350.00 from the
    // exercise and 25.00 make 37500 cents. Field 0 is the record name, so field 6 is June.
    const QStringList davi = beneficiario(linhasDe(e.arquivo(u"DIRF.TXT"_s)), u"44444444444"_s);
    ASSERT_EQ(davi.size(), 2);
    EXPECT_EQ(davi[1].section(u'|', 6, 6), u"0000000037500"_s);
}

TEST(Dirf, ACommitmentWithoutNatureOrOrganIsInNoListAndOutsideEveryExcludedOne)
{
    // Bruno's 5999.99 of organ 01 stay under the threshold; another payment of 6000.00 reaches it alone.
    const struct {
        // NULL, empty and blank values are separate cases because SQL compares them differently: a
        // NULL makes both IN and NOT IN unknown, so a plain filter would drop the row even where
        // it must count.
        QVariant natureza, orgao;
        QString orgaos;
        bool exceto;
        bool diaria;    // Bruno declared among the per diems (0561)
        bool servico;   // and among the services (0588)
    } casos[] = {
        {QVariant(), u"01"_s, {}, false, false, true},
        {u""_s, u"01"_s, {}, false, false, true},
        {u"  "_s, u"01"_s, {}, false, false, true},
        {u"33903601"_s, u"01"_s, {}, false, false, false},   // an excluded service nature
        {u"33901400"_s, u"01"_s, {}, false, true, false},    // a per diem, not a service
        {QVariant(), QVariant(), u"01-02-03"_s, true, false, true},
        {QVariant(), QVariant(), u"01-02-03"_s, false, false, false},
        {QVariant(), u""_s, u"01-02-03"_s, false, false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(qPrintable(c.natureza.toString() + u'/' + c.orgao.toString() + u'/' + c.orgaos + u'/' +
                                QString::number(c.exceto)));
        Exercicio e;
        insere(e.db(), u"EMPENHO"_s,
               {{u"EMPCOD"_s, 8}, {u"EMPNUMERO"_s, u"8"_s}, {u"EMPPESSOA"_s, 2}, {u"EMPNATUREZA"_s, c.natureza},
                {u"EMPORGAO"_s, c.orgao}, {u"EMPUNIDADE"_s, u"01"_s}});
        pagamento(e.db(), 10, 8, QDate(2023, 5, 2), "6000.00");
        ContextoDirf ctx = e.ctx();
        ctx.ListaOrgaos = c.orgaos;
        ctx.Exceto = c.exceto;
        GeraDirf(ctx, e.db());
        const QStringList docs = documentosDeclarados(linhasDe(e.arquivo(u"DIRF.TXT"_s)));
        const qsizetype servicos = docs.indexOf(u"0588"_s);
        // Guards the split below: with 0588 absent the index is -1, and mid(0, -1) would take the
        // whole list as the per-diem part.
        ASSERT_GE(servicos, 0);
        EXPECT_EQ(docs.mid(0, servicos).contains(u"22222222222"_s), c.diaria);
        EXPECT_EQ(docs.mid(servicos).contains(u"22222222222"_s), c.servico);
    }
}

TEST(Dirf, APersonOfBothNaturalGroupsIsCountedTwice)
{
    Exercicio e;
    // Ana also receives a per diem.
    empenho(e.db(), 8, 1, u"33901400"_s, u"01"_s);
    pagamento(e.db(), 10, 8, QDate(2023, 9, 1), "80.00");
    const ResultadoDirf r = GeraDirf(e.ctx(), e.db());
    // One more than the plain exercise gives, as the count goes by group and not by distinct
    // document.
    EXPECT_EQ(r.PessoasFisicas, 5);
    const QStringList docs = documentosDeclarados(linhasDe(e.arquivo(u"DIRF.TXT"_s)));
    EXPECT_EQ(docs.count(u"11111111111"_s), 2);
}

TEST(Dirf, TheLegalPersonsGroupNeedsTaxAndTakesIncomeOfEveryNature)
{
    Exercicio e;
    // Beta's tax by cost centre, payroll payment or not; income of a per-diem nature too.
    empenho(e.db(), 8, 7, u"33901400"_s, u"01"_s);
    pagamento(e.db(), 10, 8, QDate(2023, 2, 1), "40.00", true);
    insere(e.db(), u"PAGAMENTOCENTROCUSTO"_s,
           {{u"PCCCOD"_s, 2}, {u"PCCPAGAMENTO"_s, 10}, {u"PCCRETENCAO"_s, valor("2.00")},
            {u"PCCRECEITAORC"_s, u"111204310200000"_s}});
    GeraDirf(e.ctx(), e.db());
    const QStringList beta = beneficiario(linhasDe(e.arquivo(u"DIRF.TXT"_s)), u"77777777000177"_s);
    ASSERT_EQ(beta.size(), 3);
    // January's 800.00 comes from the exercise, where Beta has no tax and is not declared. The
    // 2.00 withheld in February brings in the whole year's income, not just that month's.
    EXPECT_EQ(beta[1], u"RTRT|0000000080000|0000000004000|"_s + QString(Z + u'|').repeated(10) + u'|');
    EXPECT_EQ(beta[2], u"RTIRF|0000000000000|0000000000200|"_s + QString(Z + u'|').repeated(10) + u'|');
}

TEST(Dirf, ANegativeMonthIsWrittenWithItsSignFirst)
{
    Exercicio e;
    pagamento(e.db(), 10, 1, QDate(2023, 3, 1), "-50.00");
    ContextoDirf ctx = e.ctx();
    // The reversal lowers Ana's year to 5950.00, which a threshold of 6000 would leave out; the
    // low limit keeps her in the file.
    ctx.LimiteTexto = u"1"_s;
    GeraDirf(ctx, e.db());
    const QStringList ana = beneficiario(linhasDe(e.arquivo(u"DIRF.TXT"_s)), u"11111111111"_s);
    ASSERT_GE(ana.size(), 2);
    EXPECT_EQ(ana[1].section(u'|', 3, 3), u"-000000005000"_s);
}

TEST(Dirf, AFailedRunKeepsBothEarlierFilesAndTheTable)
{
    Exercicio e;
    GeraDirf(e.ctx(), e.db());
    const QByteArray dirf = testing_support::readAll(e.arquivo(u"DIRF.TXT"_s));
    const QByteArray comprovante = testing_support::readAll(e.arquivo(u"CONPROVANTE.TXT"_s));
    const QStringList linhas = linhasDirf(e.db());
    // Without a change in the data a successful rewrite would give the same bytes, and the
    // comparisons below could not tell it from a file left alone.
    pagamento(e.db(), 10, 2, QDate(2023, 5, 1), "1000.00");   // Bruno would now qualify

    // An unwritable companion: the return file is not replaced either.
    QDir(e.pasta.path()).remove(u"CONPROVANTE.TXT"_s);
    // A folder with the file's name makes writing it fail. For DIRF.TXT and the table to stay as
    // they were, neither may be replaced for good before the companion can be written.
    ASSERT_TRUE(QDir(e.pasta.path()).mkdir(u"CONPROVANTE.TXT"_s));
    EXPECT_THROW(GeraDirf(e.ctx(), e.db()), FileError);
    EXPECT_EQ(testing_support::readAll(e.arquivo(u"DIRF.TXT"_s)), dirf);
    EXPECT_EQ(linhasDirf(e.db()), linhas);
    ASSERT_TRUE(QDir(e.pasta.path()).rmdir(u"CONPROVANTE.TXT"_s));
    // Puts the earlier companion back, so that the second failure again starts with both files in
    // place.
    QFile f(e.arquivo(u"CONPROVANTE.TXT"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(comprovante);
    f.close();

    // A database error.
    ASSERT_TRUE(e.db().execSchema(u"DROP TABLE RPPAGAMENTOCENTROCUSTO"_s));
    EXPECT_THROW(GeraDirf(e.ctx(), e.db()), DatabaseError);
    EXPECT_EQ(testing_support::readAll(e.arquivo(u"DIRF.TXT"_s)), dirf);
    EXPECT_EQ(testing_support::readAll(e.arquivo(u"CONPROVANTE.TXT"_s)), comprovante);
    EXPECT_EQ(linhasDirf(e.db()), linhas);
}

TEST(Dirf, AMissingFolderWritesNothing)
{
    Exercicio e;
    ContextoDirf ctx = e.ctx();
    ctx.PastaSaida = e.pasta.filePath(u"nao-existe"_s);
    EXPECT_THROW(GeraDirf(ctx, e.db()), FileError);
    // The folder is not created on demand, and the table, empty in a fresh exercise, gets no rows
    // from the failed run.
    EXPECT_FALSE(QFile::exists(ctx.PastaSaida));
    EXPECT_TRUE(linhasDirf(e.db()).isEmpty());
}
