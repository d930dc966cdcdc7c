/*
 * Fills a municipality's database for one simulated month and stages the earlier returns that
 * month depends on. GeraMesSim checks the month and starts a Gerador, whose methods share the
 * appropriations, the creditor counts and the ledger razao. registros has to come before
 * documentos and receitas, because it sets credores and juridicas, from which both pick creditors.
 * Documents post with debita and credita, and balancete turns the ledger into a trial balance, so
 * it belongs after the postings. The last methods run the application's own submission code with
 * automatic answers, and razoesOrcamentariosAnteriores needs the budget that envioOrcamento
 * stages.
 */
#include "GeradorMesSimInterno.h"
#include "ClassificacoesNacionais.h"

#include "platform/Prompt.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/blocks/SimOrcamentoAnual.h"
#include "platform/Dates.h"
#include "sim/core/SimSiafic.h"

#include <QDir>
#include <QTemporaryDir>

namespace gerador_mes {

// Answers every question of the yearly submission Yes and keeps its messages
// out of sight while it runs.
class RespostasGerador : public platform::PromptService {
public:
    // Installs itself as the prompt service of the whole program for as long as the object lives,
    // so it must be created before the submission code runs and outlive it. The destructor sets
    // the service to null instead of restoring an earlier one, so two of these must not overlap.
    RespostasGerador() { platform::setPromptService(this); }
    ~RespostasGerador() override { platform::setPromptService(nullptr); }
    // Keeps the text and drops title and icon. envioOrcamento quotes the collected texts when the
    // submission does not finish, which is the one way they come to light.
    void message(const QString &, const QString &texto, platform::PromptIcon) override { textos << texto; }
    bool question(const QString &, const QString &, bool, platform::PromptIcon) override { return true; }
    QStringList textos;
};

// People: managers, authorisers, liquidants, the accountant and the creditors.
// Codes 1-99 are the municipality's own people, 100 on the creditors.
void Gerador::registros()
{
    // The entities keep the exercise of the month (the older window takes it from there).
    db.exec(QStringLiteral("UPDATE ENTIDADE SET ENTEXERCICIO = :E"), {{QStringLiteral("E"), g.exercicio}});
    // The câmara's contacts, which its own returns carry.
    db.exec(QStringLiteral("UPDATE ENTIDADE SET ENTFONE = '8835550200', ENTEMAIL = 'camara@serraazul.ce.example' "
                           "WHERE ENTGOVERNO = 2 AND ENTFONE IS NULL"));
    // Type 2 is a natural person with a CPF and a null CNPJ, and type 1 a company with the
    // reverse. Each row below fills one of the two and leaves the other null.
    Insercao pessoa(db, QStringLiteral("PESSOA"),
                    QStringLiteral("PESCOD, PESNOME, PESTIPO, PESCPF, PESCNPJ, PESENDERECO, PESBAIRRO, PESCEP, "
                                   "PESCIDADE, PESUF, PESTELEFONE, PESCADASTRO, PESCGF, PESINSCMUNICIPAL"));
    // The position in this list is the person's code minus one, and other rows rely on it: the
    // managers and authorisers take their names from here by index, and the signatories use codes
    // 11 and 12. Reordering the names changes who holds which office.
    static const char *const servidores[] = {
        "Maria Clara Nogueira", "José Albuquerque Lima",  "Antônio Ribeiro Sales",  "Francisca Moura Brito",
        "Raimundo Teixeira Paz", "Luíza Carvalho Pinto",  "Paulo Sérgio Andrade",   "Ana Beatriz Farias",
        "Carlos Eduardo Rocha",  "Helena Sousa Martins",  "Joaquim Pereira Lopes",  "Tereza Cristina Melo",
    };
    int codigo = 1;
    for (const char *nome : servidores) {
        // The CPF is derived from the code, and the managers' rows below repeat the formula to get
        // the same person's number. The phone ends in the code padded to three digits, so person 7
        // has 8835550007.
        pessoa.linha({codigo, QString::fromUtf8(nome), 2, cpfDe(123456700LL + codigo), Nulo,
                      QStringLiteral("Rua da Matriz, %1").arg(codigo * 10), QStringLiteral("Centro"),
                      QStringLiteral("62900000"), QStringLiteral("1"), QStringLiteral("CE"),
                      QStringLiteral("8835550%1").arg(codigo, 3, 10, QChar(u'0')), inicioAno(), Nulo, Nulo});
        ++codigo;
    }
    // The accounting firm and the software house that sign the returns.
    pessoa.linha({EmpresaContabil, QStringLiteral("Contábil Serra Azul Assessoria Ltda"), 1, Nulo, cnpjDe(31000001),
                  QStringLiteral("Rua do Comércio, 40"), QStringLiteral("Centro"), QStringLiteral("62900000"),
                  QStringLiteral("1"), QStringLiteral("CE"), QStringLiteral("8835550140"), inicioAno(), Nulo, Nulo});
    pessoa.linha({EmpresaInformatica, QStringLiteral("Sertão Sistemas de Informática Ltda"), 1, Nulo,
                  cnpjDe(31000002), QStringLiteral("Avenida Beira Rio, 300"), QStringLiteral("Centro"),
                  QStringLiteral("60010000"), QStringLiteral("3"), QStringLiteral("CE"), QStringLiteral("8532220300"),
                  inicioAno(), Nulo, Nulo});
    // The social security institute, to which the payroll's withholding is paid.
    pessoa.linha({Inss, QStringLiteral("Instituto Nacional do Seguro Social"), 1, Nulo, cnpjDe(29979036),
                  QStringLiteral("Avenida Duque de Caxias, 1000"), QStringLiteral("Centro"), QStringLiteral("60035110"),
                  QStringLiteral("3"), QStringLiteral("CE"), QStringLiteral("8532550000"), inicioAno(), Nulo, Nulo});
    pessoa.linha({FundoNacionalSaude, QStringLiteral("Fundo Nacional de Saúde"), 1, Nulo, cnpjDe(539317),
                  QStringLiteral("Avenida Santos Dumont, 1000"), QStringLiteral("Aldeota"),
                  QStringLiteral("60150160"), QStringLiteral("3"), QStringLiteral("CE"), QStringLiteral("8532551000"),
                  inicioAno(), Nulo, Nulo});
    // There is one creditor for every 20 documents, with a floor of 20: n = 100 gives 20 and n =
    // 1000 gives 50. The floor also matters to documentos and receitas, which take remainders by
    // the number of companies and of individuals. With 20 creditors these are 15 and 5, so neither
    // divisor is zero.
    credores = std::max(20, n / 20);
    juridicas = credores * 3 / 4;
    // Companies fill the first juridicas positions and individuals the rest, without gaps.
    // documentos depends on this order when it picks an individual at juridicas plus a remainder.
    // It also rebuilds a company's CNPJ for the invoice key from 10000000 plus the position, so
    // the two expressions must stay equal.
    for (int c = 0; c < credores; ++c) {
        const int p = primeiroCredor + c;
        const bool juridica = c < juridicas;
        pessoa.linha({p,
                      juridica ? QStringLiteral("Fornecedor %1 Comércio e Serviços Ltda").arg(c + 1)
                               : QStringLiteral("Prestador Autônomo %1").arg(c + 1),
                      juridica ? 1 : 2, juridica ? Nulo : QVariant(cpfDe(200000000LL + c)),
                      juridica ? QVariant(cnpjDe(10000000LL + c)) : Nulo,
                      QStringLiteral("Avenida Central, %1").arg(c + 1), QStringLiteral("Centro"),
                      QStringLiteral("60010000"), QString::number(1 + c % 3), QStringLiteral("CE"),
                      QStringLiteral("8532%1").arg(c % 1000000, 6, 10, QChar(u'0')), inicioAno(),
                      juridica ? QVariant(cgfDe(c + 1)) : Nulo, QStringLiteral("%1").arg(10000 + c)});
    }

    // Organs, units and the managing units that hold them.
    Insercao orgao(db, QStringLiteral("ORGAO"),
                    QStringLiteral("ORGCODIGO, ORGNOME, ORGTIPOUNIDADEADM, ORGCNPJ, ORGENDERECO, ORGCEP, ORGFONE, "
                                   "ORGEMAIL, ORGABREV"));
    Insercao unidade(db, QStringLiteral("UNIDADEORCAMENTARIA"),
                    QStringLiteral("UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOUNIDADEADM, UNDTIPOADM, "
                                   "UNDSIMINDIVIDUAL, UNDGOVERNO, UNDDATAABERTURA, UNDABREV"));
    int u = 0;
    // u is the unit's position in Unidades and seeds the organ's CNPJ. The same position, counted
    // again further down, yields the unit's officers and its bank account.
    for (const Unidade &x : Unidades) {
        const QString nome = QString::fromUtf8(x.nome);
        orgao.linha({QString::fromLatin1(x.orgao), nome, QString::fromLatin1(x.tipo),
                     x.governo == 2 ? QString() : cnpjDe(7000000LL + u), QStringLiteral("Praça da Matriz, 100"),
                     QStringLiteral("62900000"), QStringLiteral("8835550100"),
                     QStringLiteral("orgao%1@serraazul.ce.example").arg(x.orgao), nome.left(20)});
        // The unified code is the organ's code followed by the unit's, so organ 03 and unit 01
        // give 0301, the form the revenue forecast uses.
        unidade.linha({QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo),
                       QString::fromLatin1(x.orgao) + QString::fromLatin1(x.codigo), nome,
                       QString::fromLatin1(x.tipo), 1, x.governo, x.governo, inicioAno(), nome.left(20)});
        ++u;
    }
    Insercao gestora(db, QStringLiteral("UNIDADEGESTORA"),
                    QStringLiteral("UNICOD, UNINOME, UNIDATACRIACAO, UNINUMEROLEI"));
    for (const Gestora &x : Gestoras)
        gestora.linha({x.codigo, QString::fromUtf8(x.nome), QDate(1990, 1, 1), QStringLiteral("100/1990")});
    Insercao vinculo(db, QStringLiteral("UND_ORC_UND_GES"),
                    QStringLiteral("UOGORGAO, UOGUNIDADE, UOGUNIDADEGESTORA, UOGDATA"));
    for (const Unidade &x : Unidades)
        vinculo.linha({QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo), x.gestora, inicioAno()});

    // Managers of the managing units, authorisers and liquidants of the units.
    Insercao gestor(db, QStringLiteral("GESTOR"),
                    QStringLiteral("GESCOD, GESUNIDADEGESTORA, GESNOME, GESCPF, GESCARGO, GESINGRESSO, GESRELACAO, "
                                   "GESEXPEDIENTE, GESINICIO, GESFINAL"));
    int k = 1;
    // k serves both as the manager's code and as the person's, so the first managing unit is run
    // by person 1. The list of names must be at least as long as Gestoras.
    for (const Gestora &x : Gestoras) {
        gestor.linha({k, x.codigo, QString::fromUtf8(servidores[k - 1]), cpfDe(123456700LL + k),
                      QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("01"),
                      QStringLiteral("Portaria %1/%2").arg(k).arg(g.exercicio), inicioAno(), Nulo});
        ++k;
    }
    Insercao ordenador(db, QStringLiteral("UND_ORC_ORD"),
                    QStringLiteral("UOOORGAO, UOOUNIDADE, UOOPESSOA, UOONOME, UOOCARGO, UOOINGRESSO, UOORELACAO, "
                                   "UOOEXPEDIENTE, UOOINICIO, UOOFINAL"));
    Insercao liquidante(db, QStringLiteral("UND_ORC_LIQUIDANTES"),
                    QStringLiteral("UOLCOD, UOLPESSOA, UOLORGAO, UOLUNIDADE, UOLINICIO, UOLFINAL"));
    u = 0;
    for (const Unidade &x : Unidades) {
        // Authorisers come from persons 1 to 5 and liquidants from 6 to 10, so no one holds both
        // roles. Unit 0 gets 1 and 6, unit 4 gets 5 and 10, and unit 5 starts over with 1 and 6.
        const int p = 1 + u % 5;
        ordenador.linha({QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo), p,
                         QString::fromUtf8(servidores[p - 1]), QStringLiteral("01"), QStringLiteral("01"),
                         QStringLiteral("01"), QStringLiteral("Portaria %1/%2").arg(10 + u).arg(g.exercicio),
                         inicioAno(), Nulo});
        liquidante.linha({u + 1, 6 + u % 5, QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo),
                          inicioAno(), Nulo});
        ++u;
    }

    // The treasurer of each managing unit.
    Insercao assinatura(db, QStringLiteral("UNIDADEGESTORAASSINATURA"),
                    QStringLiteral("UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO, UGAFINAL"));
    k = 1;
    for (const Gestora &x : Gestoras) {
        // Type 2 marks the treasurer, person 7 for the first managing unit. The codes fill 1 up to
        // the number of managing units, and cadastrosEcontas continues from the next one with the
        // accountants as type 1, so a change in this numbering must be made there too.
        assinatura.linha({k, x.codigo, 6 + k, 2, inicioAno(), Nulo});
        ++k;
    }

    // Banks, agencies and one account per unit.
    db.exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO DO BRASIL S.A.')"));
    db.exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (104, 'CAIXA ECONOMICA FEDERAL')"));
    // Agency 1 belongs to bank 1 and agency 2 to bank 104. The accounts below choose bank and
    // agency by the same test on u, which keeps each pair consistent.
    db.exec(QStringLiteral("INSERT INTO AGENCIA (AGECOD, AGENUMERO, AGEDV, AGEBANCO, AGENOME, AGEENDERECO) "
                           "VALUES (1, 1234, '5', 1, 'SERRA AZUL', 'Praça da Matriz, 50')"));
    db.exec(QStringLiteral("INSERT INTO AGENCIA (AGECOD, AGENUMERO, AGEDV, AGEBANCO, AGENOME, AGEENDERECO) "
                           "VALUES (2, 567, '0', 104, 'SERRA AZUL', 'Rua do Comércio, 12')"));
    Insercao conta(db, QStringLiteral("CONTA"),
                    QStringLiteral("CONCOD, CONORGAO, CONUNIDADEORCAMENTARIA, CONBANCO, CONAGENCIA, CONNUMERO, CONDV, "
                                   "CONNOME, CONNOMECLATURA, CONFONTERECURSO, CONTIPO, CONGOVERNO, CONUNIDADEGESTORA, "
                                   "CONDATAABERTURA, CONSALDOINICIAL, CONPCASP, CONABREVIACAO, CONTIPOSALDOINICIAL"));
    Insercao contaUnidade(db, QStringLiteral("CONTAUNIDADEORCAMENTARIA"),
                    QStringLiteral("CUOORGAO, CUOUNIDADE, CUOCONTA"));
    u = 0;
    for (const Unidade &x : Unidades) {
        // A unit lists its sources separated by spaces, and its account takes the first of them.
        const QString fonte = QString::fromLatin1(x.fontes).section(u' ', 0, 0);
        // The account's code is the unit's position plus one, a rule that documentos and receitas
        // apply again to find the account. For u = 2 the number is 00012222 and the digit 2.
        // pagoPorUnidade is keyed by the address of the unit, so x has to be a reference into
        // Unidades and the map must be filled beforehand. A unit without an entry counts as zero
        // and opens with the reserve of 100,000.00 alone.
        conta.linha({u + 1, QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo), u % 2 ? 104 : 1,
                     u % 2 ? 2 : 1, zeros(10000 + u * 1111, 8), QString::number(u % 10),
                     QStringLiteral("Movimento %1").arg(QString::fromUtf8(x.nome)).left(100),
                     QStringLiteral("C/C %1 - %2").arg(zeros(10000 + u * 1111, 8), QString::fromUtf8(x.nome)).left(100),
                     // Opening balance: what the month pays from it and a reserve.
                     // The funds' accounts are linked to their sources, the others are movement accounts.
                     fonte, u >= 3 ? 2 : 1, x.governo, x.gestora, aberturaContas(),
                     dinheiro(pagoPorUnidade[&x] + 10000000),
                     QStringLiteral("111111902"),
                     QStringLiteral("CC%1").arg(u + 1), 1});
        contaUnidade.linha({QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo), u + 1});
        ++u;
    }

    // The extra-budget account of the tax withheld on services, and its
    // liability account in the accounting plan.
    db.exec(QStringLiteral("INSERT INTO NBCASP_PCASP (CODIGO, TITULO, NATUREZASALDO, ESCRITURACAO) "
                           "VALUES (:C, 'ISS Retido na Fonte', 'C', 'S')"),
            {{QStringLiteral("C"), QString::fromLatin1(ContaIss)}});
    Insercao pcasp(db, QStringLiteral("NBCASP_PCASP"),
                    QStringLiteral("CODIGO, TITULO, NATUREZASALDO, ESCRITURACAO"));
    // ContaIss has its own insert above because it is kept outside ContasPcasp, and balancete adds
    // it separately for the same reason. An account that the month posts to needs a title in both
    // places.
    for (const ContaPcasp &conta : ContasPcasp)
        pcasp.linha({QString::fromLatin1(conta.codigo), QString::fromUtf8(conta.titulo), QString::fromLatin1(conta.natureza),
                     QStringLiteral("S")});
    Insercao extra(db, QStringLiteral("CONTAS_EXTRAORC"),
                   QStringLiteral("CEOCODIGOSEQ, CEOCOD, CEONOME, CEONATUREZASALDO, CEOPCASP, CEOGOVERNO, CEOINATIVA, "
                                  "CEODATABERTURA, CEOABREVIACAO"));
    // The registry's code is 100000000 plus the account's sequence number for the prefeitura and
    // 200000000 plus the same number for the câmara. The sequence numbers themselves differ
    // between the two, and movements refer to those.
    extra.linha({ContaExtraIss, 100000000 + ContaExtraIss, QStringLiteral("ISS Retido na Fonte"), QStringLiteral("C"),
                 QString::fromLatin1(ContaIss), 1, 0, aberturaContas(), QStringLiteral("ISS")});
    extra.linha({ContaExtraInss, 100000000 + ContaExtraInss, QStringLiteral("INSS Retido - RGPS"), QStringLiteral("C"),
                 QString::fromLatin1(ContaInss), 1, 0, aberturaContas(), QStringLiteral("INSS")});
    // The remains to pay of the year before: the return's code is 10000 and the year.
    extra.linha({ContaExtraRestos, QStringLiteral("10000%1").arg(g.exercicio - 1).toInt(),
                 QStringLiteral("Restos a Pagar de %1").arg(g.exercicio - 1), QStringLiteral("C"),
                 QString::fromLatin1(ContaFornecedores), 1, 0, QDate(g.exercicio, 1, 2), QStringLiteral("RP")});
    // The câmara's own, whose codes begin with 2 (its remains to pay 20000 and the year).
    extra.linha({ContaExtraIssCamara, 200000000 + ContaExtraIss, QStringLiteral("ISS Retido na Fonte - Câmara"),
                 QStringLiteral("C"), QString::fromLatin1(ContaIss), 2, 0, aberturaContas(), QStringLiteral("ISS")});
    extra.linha({ContaExtraInssCamara, 200000000 + ContaExtraInss, QStringLiteral("INSS Retido - RGPS - Câmara"),
                 QStringLiteral("C"), QString::fromLatin1(ContaInss), 2, 0, aberturaContas(), QStringLiteral("INSS")});
    // The year is appended to the text before the conversion: for exercise 2024 this gives
    // 200002023, and 100002023 for the prefeitura. Both have nine digits, like the other codes,
    // and fit an int.
    extra.linha({ContaExtraRestosCamara, QStringLiteral("20000%1").arg(g.exercicio - 1).toInt(),
                 QStringLiteral("Restos a Pagar de %1 - Câmara").arg(g.exercicio - 1), QStringLiteral("C"),
                 QString::fromLatin1(ContaFornecedores), 2, 0, QDate(g.exercicio, 1, 2), QStringLiteral("RP")});

    // Signatories of the returns.
    Insercao assina(db, QStringLiteral("ASSINATURASIM"),
                    QStringLiteral("ASSCOD, ASSGOVERNO, ASSGESTORRESP, ASSCONTADOR, ASSCRC, ASSEMPRESACONTABIL, "
                                   "ASSASSESSORRESP, ASSEMPRESAINFOR"));
    // One row per governo, where the loop value is at once the row's code, the governo and the
    // responsible manager. Persons 11 and 12 are the last two servants of the list in this method,
    // and the two firms are the ones registered there.
    for (int governo : {1, 2})
        assina.linha({governo, governo, governo, 11, QStringLiteral("CE012345O1"), EmpresaContabil, 12,
                      EmpresaInformatica});
}

// The year's budget: law, functions, programs, actions, appropriations by
// source, revenue forecast by source; fixed expense equals forecast revenue.
void Gerador::orcamento()
{
    // The dates follow the bill through the year before the exercise: sent to the câmara on 30
    // September, approved on 10 December and dated 15 December.
    db.exec(QStringLiteral("INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO, LEIDATA, LEIDATAENVIOCAM, LEIDATAAPROVACAM, "
                           "LEIPERCENTUAL) VALUES (1, :N, :D, :E, :A, 20)"),
            {{QStringLiteral("N"), QStringLiteral("1250/%1").arg(g.exercicio - 1)},
             {QStringLiteral("D"), QDate(g.exercicio - 1, 12, 15)},
             {QStringLiteral("E"), QDate(g.exercicio - 1, 9, 30)},
             {QStringLiteral("A"), QDate(g.exercicio - 1, 12, 10)}});

    Insercao fonte(db, QStringLiteral("FONTERECURSO"),
                    QStringLiteral("FONCOD, FONCODORIGINAL, FONNOME, FONVINCULACAO, FONESPECIFICACAO"));
    // Before 2018 the registry's specification is two digits of its own (the
    // window before 2023 sends it); later the code's nine. From 2010 to 2014
    // the returns carry no source: its group and specification are empty, as
    // the commitments and receipts of those years send them.
    const bool semFonteSim = g.exercicio >= 2010 && g.exercicio < 2015;
    // This counter is used for exercises before 2010 and from 2015 to 2017, when the third source
    // of the list gets 02. From 2018 on the code itself is split, its first character being the
    // group and the next nine the specification.
    int especificacao = 0;
    for (const Fonte &f : Fontes) {
        const QString c = QString::fromLatin1(f.codigo);
        if (semFonteSim)
            fonte.linha({c, c, QString::fromUtf8(f.nome), QStringLiteral(""), QStringLiteral("")});
        else
            fonte.linha({c, c, QString::fromUtf8(f.nome), c.left(1),
                         g.exercicio < 2018 ? zeros(especificacao++, 2) : c.mid(1, 9)});
    }

    Insercao natureza(db, QStringLiteral("NATUREZADESPESA"),
                    QStringLiteral("NATCOD, NATNOME, NATEVENTOPCASP, NATTIPO, NATNIVEL"));
    for (const Elemento &e : Elementos)
        natureza.linha({QString::fromLatin1(e.codigo), QString::fromUtf8(e.nome), QString::fromLatin1(e.pcasp), 1, 5});
    // These three stand outside Elementos, from which the ordinary natures above come, yet the
    // works, per diems and payroll use them. Without these rows their natures would be missing
    // from the registry.
    for (const Elemento *e : {&ElementoObra, &ElementoDiaria, &ElementoFolha})
        natureza.linha({QString::fromLatin1(e->codigo), QString::fromUtf8(e->nome), QString::fromLatin1(e->pcasp), 1, 5});

    // Functions, sub-functions and the other national lists, besides the
    // sources above.
    InsereClassificacoesNacionais(db);
    Insercao programa(db, QStringLiteral("PROGRAMAS"),
                    QStringLiteral("PROCODIGO, PROCODFUNCAO, PROCODSUBFUNCAO, PRONOME, PROOBEJETO, PRODATAABERTURA"));
    Insercao projeto(db, QStringLiteral("PROJETOSATIVIDADES"),
                    QStringLiteral("PRJORGAO, PRJUNIDADE, PRJORGAOUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, "
                                   "PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJOBJETO, PRJDATAABERTURA, PRJNUMERO, "
                                   "PRJNUMIDENT"));
    for (const Unidade &x : Unidades) {
        const QString sub = QString::fromLatin1(x.subfuncao);
        const QString nome = QString::fromUtf8(x.nome);
        programa.linha({QString::fromLatin1(x.programa), QString::fromLatin1(x.funcao), sub,
                        QStringLiteral("Gestão de ") + nome, QStringLiteral("Manter as atividades de ") + nome,
                        inicioAno()});
        // Each unit has two actions, with codes from numeroAcao. The last column puts the type 2
        // in front of the code, the same form that the commitments write as their action and the
        // appropriations as their identification.
        for (int a = 1; a <= 2; ++a) {
            const QString codigo = numeroAcao(x, a);
            projeto.linha({QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo),
                           QString::fromLatin1(x.orgao) + QString::fromLatin1(x.codigo), QString::fromLatin1(x.funcao),
                           sub, QString::fromLatin1(x.programa), QStringLiteral("2"), codigo, QStringLiteral("0000"),
                           QStringLiteral("Manutenção das Atividades %1 - %2").arg(a).arg(nome),
                           QStringLiteral("Manter o funcionamento de ") + nome, inicioAno(),
                           identificacao(x, codigo), QStringLiteral("2") + codigo});
        }
    }

    Insercao dotacao(db, QStringLiteral("DOTACOES"),
                    QStringLiteral("DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
                                   "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO, "
                                   "DOTVALOR, DOTNUMIDENT, DOTNUMEROPROJETO, DOTTIPOORCAMENTO, DOTTIPOCREDITO"));
    Insercao porFonte(db, QStringLiteral("DOTACOESPORFONTE"),
                    QStringLiteral("DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFELEMENTO, DPFVALOR, DPFDATA, DPFNUMIDENT"));
    // An appropriation's value is the sum of its rows by source.
    qint64 despesa = 0;
    std::map<int, qint64> doReduzido;
    // A separate pass is needed because the DOTACOES row is written while the rows by source are
    // still being walked, and it must already hold the sum of them all.
    for (const Dotacao &d : dotacoes)
        doReduzido[d.reduzido] += valorDotacao(d);
    // Several entries may share one reduzido, and the entry whose porFonte equals it writes the
    // single DOTACOES row. With entries of 1000 and 500 under one reduzido, that table gets one
    // row of 1500 and DOTACOESPORFONTE gets two. despesa adds the parts and not the sums, so
    // nothing counts twice.
    for (const Dotacao &d : dotacoes) {
        const Unidade &x = *d.unidade;
        const qint64 valor = valorDotacao(d);
        despesa += valor;
        if (d.porFonte == d.reduzido)
            dotacao.linha({d.reduzido, QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo),
                           QString::fromLatin1(x.funcao), QString::fromLatin1(x.subfuncao),
                           QString::fromLatin1(x.programa), QStringLiteral("2"), d.projeto, QStringLiteral("0000"),
                           QString::fromLatin1(d.elemento->codigo), dinheiro(doReduzido[d.reduzido]),
                           QStringLiteral("2") + d.projeto, identificacao(x, d.projeto), 1, 1});
        porFonte.linha({d.porFonte, d.reduzido, d.fonte, QString::fromLatin1(d.elemento->codigo), dinheiro(valor),
                        inicioAno(), QStringLiteral("0000")});
    }

    Insercao naturezaReceita(db, QStringLiteral("NATUREZARECEITA"),
                    QStringLiteral("NATCOD, NATNOME, NATTIPO, NATNIVEL, NATEVENTOPCASP"));
    Insercao receita(db, QStringLiteral("ORCAMENTORECEITA"),
                    QStringLiteral("ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCORGAOUNIDADE, ORCNOME, "
                                   "ORCPREVISAO, ORCTIPORECEITA, ORCABREVIACAO"));
    Insercao previsao(db, QStringLiteral("PREVISAOFONTERECEITA"),
                    QStringLiteral("PRECOD, PREORCAMENTORECEITA, PREORGAO, PREUNIDADE, PREORGAUNIDADE, "
                                   "PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR, PREDATA, PRETIPOORCAMENTO"));
    int partes = 0;
    for (const NaturezaReceita &r : Receitas)
        partes += r.partes;
    // Revenue is shared out by parts, rounding down, and the last nature takes what is left, which
    // makes the forecast match the expense to the cent. An expense of 1000 over three equal parts
    // gives 333, 333 and 334.
    qint64 restante = despesa;
    int c = 1;
    for (const NaturezaReceita &r : Receitas) {
        const QString codigo = classificacaoReceita(r.codigo);
        const qint64 valor = c == int(std::size(Receitas)) ? restante : despesa * r.partes / partes;
        restante -= valor;
        naturezaReceita.linha({codigo, QString::fromUtf8(r.nome), 1, 8, QStringLiteral("421110101")});
        // The forecast's code is the nature's position in Receitas plus one. receitas computes the
        // same number as r + 1 to tie a slip to its forecast, so both must walk the array in the
        // same order.
        receita.linha({c, codigo, QStringLiteral("03"), QStringLiteral("01"), QStringLiteral("0301"),
                       QString::fromUtf8(r.nome), dinheiro(valor), 1, codigo.left(30)});
        previsao.linha({c, c, QStringLiteral("03"), QStringLiteral("01"), QStringLiteral("0301"), codigo,
                        QString::fromLatin1(r.fonte), dinheiro(valor), inicioAno(), 1});
        ++c;
    }
    // The classification's synthetic levels above the natures, which the budget annexes sum.
    InsereNiveisDasNaturezas(db);
}

// The months before this one are delivered and locked; this one and the ones
// before it are closed by the bookkeeping.
void Gerador::fechamentos()
{
    Insercao feriado(db, QStringLiteral("FERIADO"),
                    QStringLiteral("FERCODIGO, FERDATA, FERDESCRICAO, FERTIPO, FERSITUACAO, FERORIGEM, FERDATAFINAL, "
                                   "FERGOVERNO"));
    Insercao marca(db, QStringLiteral("SIM_ARQUIVOS"),
                    QStringLiteral("MESANO, CODARQ, ORDEM, GOVERNO, NOME, BLOCO"));
    int codigo = 1000;
    for (int governo : {1, 2}) {
        // The closing row is written for this month too, but the lock only for earlier ones, as
        // the month itself must stay open for its returns. With month 3 each governo gets three
        // closings and two locks. codigo is not reset between the governos, so the closings take
        // codes 1000 to 1005.
        for (int m = 1; m <= g.mes; ++m) {
            const QDate inicio(g.exercicio, m, 1);
            feriado.linha({codigo++, inicio, QStringLiteral("Competência %1/%2 encerrada").arg(zeros(m, 2)).arg(g.exercicio),
                           99, QStringLiteral("2"), QStringLiteral("2"), UltimoDiaDoMes(inicio), governo});
            if (m < g.mes)
                marca.linha({zeros(m, 2) + QString::number(g.exercicio), QStringLiteral("000"), QStringLiteral("S"),
                             governo, QStringLiteral("Competência bloqueada"), QStringLiteral("0")});
        }
    }
}

// The month's documents: N commitments, each liquidated the same day with its
// invoice and two invoice items, nine in ten paid that day with the payment's
// bank movement.
void Gerador::documentos()
{
    // Commitment, liquidation, payment and payment's bank movement of document i all have the code
    // i + 1, so each row can name the others without a lookup. estornos relies on this when it
    // rebuilds the codes from the same index.
    Insercao empenho(db, QStringLiteral("EMPENHO"),
                    QStringLiteral("EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPFUNCAO, "
                                   "EMPSUBFUNCAO, EMPPROGRAMA, EMPPA, EMPSUBPA, EMPNATUREZA, EMPMODALIDADE, "
                                   "EMPHISTORICO, EMPDOTACAO, EMPFONTERECURSO, EMPPCASP, EMPPESSOA"));
    Insercao liquidacao(db, QStringLiteral("LIQUIDACAO"),
                    QStringLiteral("LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPO, LIQSUBEMPENHO, LIQTIPONOTA, "
                                   "LIQSUBTIPONOTA, LIQNUMERONOTA, LIQDATANOTA, LIQDESCONTONOTA, LIQNFECHAVEACESSO, "
                                   "LIQNFEAUTORIZACAO, LIQNFECHAVEVERIFICACAO, LIQLIMITENOTA, LIQSELOAUTENTICIDADE, "
                                   "LIQNUMEROFORMULARIO"));
    Insercao item(db, QStringLiteral("LIQUIDACAOITEM"),
                    QStringLiteral("LQICOD, LQILIQUIDACAO, LQIITEM, LQIQUANTIDADE, LQIVALORUNITARIO, "
                                   "LQIVALORTOTALITEM"));
    Insercao pagamento(db, QStringLiteral("PAGAMENTO"),
                    QStringLiteral("PAGCOD, PAGEMPENHO, PAGLIQUIDACAO, PAGDATA, PAGVALOR, PAGDOC, PAGSUBEMPENHO"));
    Insercao banco(db, QStringLiteral("MOV_BANCO"),
                    QStringLiteral("MBACOD, MBAPAGAMENTO, MBACONTACREDITO, MBADATALANCA, MBAVALOR, MBATIPOMOVIMENTO, "
                                   "MBATIPDOCUMENTO, MBANUMDOCUMENTO, MBAHISTORICO"));

    Insercao extra(db, QStringLiteral("MOVIMENTO_EXTRA"),
                    QStringLiteral("MOECOD, MOEORGAO, MOEUNIDADE, MOECOMPETENCIA, MOETALAORECEITA, MOEHISTORICO, "
                                   "MOECONTAEXTRA, MOEPESSOA, MOEPAGAMENTO, MOEDATA, MOEVALOR, MOEVALORPRINCIPAL"));
    Insercao deducao(db, QStringLiteral("PAGAMENTOCENTROCUSTO"),
                     QStringLiteral("PCCCOD, PCCPAGAMENTO, PCCRETENCAO, PCCRECEITAEXTRA"));
    Insercao anulada(db, QStringLiteral("EMPENHOANULACAO"),
                    QStringLiteral("EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMANOTA, EMAMODALIDADE, EMAHISTORICO"));
    Insercao medida(db, QStringLiteral("UNIDADE_MEDIDA"),
                    QStringLiteral("UNMCOD, UNMNOME"));
    for (int m = 0; m < int(std::size(UnidadesMedida)); ++m)
        medida.linha({m + 1, QString::fromUtf8(UnidadesMedida[m])});
    Insercao itemDespesa(db, QStringLiteral("ITENS_DESP"),
                    QStringLiteral("ITDCOD, IDTNOME, ITDNCM, IDTUNIDADEMEDIDA"));
    // The code of an item is its place in ItensDespesa plus one. The invoice items below, and the
    // tenders' items in licitacoes, compute that code instead of reading it, so the array's order
    // is part of the data.
    for (int k = 0; k < int(std::size(ItensDespesa)); ++k)
        itemDespesa.linha({k + 1, QString::fromUtf8(ItensDespesa[k].nome), QString::fromLatin1(ItensDespesa[k].ncm),
                           ItensDespesa[k].unidade});

    // Rebuilds the account codes that registros assigned, by the unit's address, since each
    // appropriation points at its unit.
    std::map<const Unidade *, int> contas;
    for (int u = 0; u < int(std::size(Unidades)); ++u)
        contas[&Unidades[u]] = u + 1;
    const int fisicas = credores - juridicas;

    // Each governo numbers its commitments from 1, so the câmara's numbers
    // are the prefeitura's first ones; numbered once, a commitment's number
    // is its code.
    std::map<int, int> numerados;
    for (int i = 0; i < n; ++i) {
        const Dotacao &d = dotacoes[dotacaoDoDocumento(i)];
        const Unidade &x = *d.unidade;
        const Elemento &el = *d.elemento;
        const int codigo = i + 1;
        const QDate data = dia(i);
        const qint64 centavos = valorEmpenho(i);
        const QVariant valor = dinheiro(centavos);
        // With 20 creditors, 15 of them companies, document i = 17 goes to position 17 % 15 = 2
        // for a company and to 15 + 17 % 5 = 17 for an individual.
        const int credor = primeiroCredor + (el.pessoaFisica ? juridicas + i % fisicas : i % juridicas);
        // A missing governo starts at zero in the map, so the increment gives its first commitment
        // the number 1. The code in the first column still runs over both governos and is what
        // other tables refer to.
        empenho.linha({codigo, numeroEmpenho(g.entidadeUnica ? codigo : ++numerados[x.governo]), QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo), data,
                       valor, QString::fromLatin1(x.funcao), QString::fromLatin1(x.subfuncao),
                       QString::fromLatin1(x.programa), QStringLiteral("2") + d.projeto, QStringLiteral("0000"),
                       QString::fromLatin1(el.codigo), QStringLiteral("O"),
                       QStringLiteral("Empenho %1: %2").arg(codigo).arg(QString::fromUtf8(el.nome)), d.reduzido,
                       d.fonte, QString::fromLatin1(el.pcasp), credor});

        // One in twenty is annulled in part before its liquidation, which
        // takes the rest.
        const qint64 anulado = anulacao(i, centavos);
        // The liquidation, its two items and its postings use this reduced amount. The payment
        // further down uses the whole of centavos, and the two are equal when nothing was
        // annulled.
        const qint64 liquidado = centavos - anulado;
        if (anulado > 0)
            anulada.linha({codigo, codigo, data, dinheiro(anulado), zeros(codigo, 6), QStringLiteral("P"),
                            QStringLiteral("Anulação parcial do empenho %1 por redução do fornecimento")
                                .arg(zeros(codigo, 6))});

        // Goods come with an electronic invoice (key and authorisation),
        // services with a verified one.
        const bool mercadoria = QLatin1String(el.nota) == QLatin1String("M");
        // The same 10000 + codigo goes into the access key below, padded to nine digits, so number
        // and key agree: document 1 has invoice 10001 and 000010001 in its key. The key's parts
        // add up to 44 characters.
        const QString numeroNota = QString::number(10000 + codigo);
        // Seal and form number are filled only when this holds. Goods in any year and services
        // from 2015 on leave both null.
        const bool papel = !mercadoria && g.exercicio < 2015;
        // State, year and month, issuer, model, series, number, form, code and check digit.
        const QString chave = QStringLiteral("23") + zeros(g.exercicio % 100, 2) + zeros(g.mes, 2)
                              + cnpjDe(10000000LL + (credor - primeiroCredor)) + QStringLiteral("55001")
                              + zeros(10000 + codigo, 9) + QStringLiteral("1") + zeros(codigo % 100000000, 8)
                              + QStringLiteral("7");
        // Liquidating records the expense and the debt to the supplier for the same amount and in
        // the same unit and source, which keeps the ledger balanced at this step whether or not a
        // payment follows.
        debita(x, d.fonte, el.pcasp, liquidado);
        credita(x, d.fonte, ContaFornecedores, liquidado);
        liquidacao.linha({codigo, codigo, data, dinheiro(liquidado), QStringLiteral("1"), 1, QString::fromLatin1(el.nota),
                          mercadoria ? QStringLiteral("E") : QStringLiteral("X"), numeroNota, data, dinheiro(0),
                          mercadoria ? QVariant(chave) : Nulo,
                          mercadoria ? QVariant(QStringLiteral("1") + zeros(codigo, 14)) : Nulo,
                          mercadoria ? Nulo : QVariant(QStringLiteral("V%1").arg(zeros(codigo, 8))),
                          // Before 2015 every invoice has its limit date for issue; a
                          // service's is a printed form with its authenticity seal and
                          // form number (a goods' seal is its key's head).
                          g.exercicio < 2015 ? QVariant(QDate(g.exercicio, 12, 31)) : Nulo,
                          papel ? QVariant(zeros(7000000 + codigo, 10)) : Nulo,
                          papel ? QVariant(zeros(codigo, 6)) : Nulo});
        // Two items: a quantity of the first, the rest in one of the second.
        const int primeiro = (mercadoria ? 0 : 2) + (QLatin1String(el.codigo).startsWith(QLatin1String("4")) ? 4 : 0);
        const int doPrimeiro = std::min<int>(6, (i % 5) + 2);
        // The division rounds down twice and the second item absorbs the difference, so the items
        // add up to the liquidation. With 10001 and 3 units, 10001 / 2 is 5000, a third of it is
        // 1666, the first item totals 4998 and the second is 5003.
        const qint64 unitario = liquidado / 2 / doPrimeiro;
        const qint64 resto = liquidado - unitario * doPrimeiro;
        // Two codes per document without a counter: document 1 has items 1 and 2, document 2 has 3
        // and 4. The item number stops at 6, the same rule as in licitacoes.
        item.linha({2 * codigo - 1, codigo, std::min(primeiro, 5) + 1, dinheiro(qint64(doPrimeiro) * 100),
                    dinheiro(unitario), dinheiro(unitario * doPrimeiro)});
        item.linha({2 * codigo, codigo, std::min(primeiro + 1, 5) + 1, dinheiro(100), dinheiro(resto), dinheiro(resto)});

        // Skipping here leaves the supplier's credit standing in the ledger, with no tax, receipt
        // or bank movement written for the document.
        if (!pago(i))
            continue;   // liquidated, still to pay
        pagamento.linha({codigo, codigo, codigo, data, valor, QStringLiteral("OP%1").arg(zeros(codigo, 6)), QStringLiteral("1")});
        // Services of companies pay with the municipal tax withheld: the bank
        // pays the rest and the tax is an extra-budget receipt.
        const qint64 retido = retencao(el, centavos);
        // The debt is cleared in full although the bank pays less, because the tax withheld
        // becomes a new liability. For 10000 with 500 withheld, the supplier is debited 10000, the
        // tax account credited 500 and the bank row below shows 9500.
        debita(x, d.fonte, ContaFornecedores, centavos);
        credita(x, d.fonte, ContaIss, retido);
        if (retido > 0) {
            // A deduction of the payment, received in the tax's extra-budget account.
            deducao.linha({codigo, codigo, dinheiro(retido), contaExtraIss(x)});
            // The receipt reuses the payment's code, to which the deduction above points in its
            // last column. contaExtraIss picks the tax account from the unit, and both rows must
            // use the same one.
            extra.linha({codigo, QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo),
                         CompetenciaSim(g.mes, g.exercicio), zeros(codigo, 8),
                         QStringLiteral("ISS retido no pagamento do empenho %1").arg(zeros(codigo, 6)), contaExtraIss(x),
                         credor, codigo, data, dinheiro(retido), dinheiro(retido)});
        }
        // The type C and the credited account mean money leaving the bank. These movements take
        // the codes of the documents themselves, and other kinds of movement start from offsets of
        // their own to avoid a clash.
        banco.linha({codigo, codigo, contas[&x], data, dinheiro(centavos - retido), QStringLiteral("C"),
                     QStringLiteral("01"), zeros(codigo, 8),
                     QStringLiteral("Pagamento do empenho %1").arg(zeros(codigo, 6))});
    }
}

// The month's receipts: N/2 revenue slips over the forecast's natures, each
// with its source split and its deposit in the account of the unit that
// collects the revenue.
void Gerador::receitas()
{
    Insercao receita(db, QStringLiteral("RECEITA_ORC"),
                    QStringLiteral("REOCOD, REOORGAO, REOUNIDADE, REOCLASSIFICACAO, REOTALAO, REOPCASP, REOHISTORICO, "
                                   "REOORCAMENTORECEITA, REOPESSOA, REOCODCONTA, REODATARECEITA, REOVALOR"));
    Insercao fonte(db, QStringLiteral("RECEITA_ORC_FONTE"),
                    QStringLiteral("ROFCOD, ROFRECEITA, ROFFONTE, ROFVALOR"));
    Insercao banco(db, QStringLiteral("MOV_BANCO"),
                    QStringLiteral("MBACOD, MBACODRECEITAORC, MBACONTADEBITO, MBADATALANCA, MBAVALOR, "
                                   "MBATIPOMOVIMENTO, MBATIPDOCUMENTO, MBANUMDOCUMENTO, MBAHISTORICO"));
    // ContaArrecadadora is an index into Unidades, while account codes count from 1.
    const int conta = ContaArrecadadora + 1;
    for (int i = 0; i < receitasDoMes(); ++i) {
        // Slips go round the natures in order. r + 1 below is the forecast's code from orcamento,
        // and classificacaoReceita has to be applied here as it was there for the classifications
        // to match.
        const int r = i % int(std::size(Receitas));
        const NaturezaReceita &nat = Receitas[r];
        const int codigo = i + 1;
        const QString talao = QStringLiteral("%1").arg(codigo, 8, 10, QChar(u'0'));
        const QDate data = dia(i);
        const QVariant valor = dinheiro(valorReceita(i));
        receita.linha({codigo, QStringLiteral("03"), QStringLiteral("01"),
                       classificacaoReceita(nat.codigo), talao, QStringLiteral("421110101"),
                       QStringLiteral("Arrecadação de %1").arg(QString::fromUtf8(nat.nome)).left(500), r + 1,
                       primeiroCredor + i % juridicas, conta, data, valor});
        // The split has a single row with the slip's entire value, since a nature has one source.
        fonte.linha({codigo, codigo, QString::fromLatin1(nat.fonte), valor});
        // Only the credit is posted. Its counterpart is the bank account, which the ledger leaves
        // to the bank movement written next.
        credita(Unidades[ContaArrecadadora], QString::fromLatin1(nat.fonte), ContaReceita, valorReceita(i));
        // PrimeiroMovimentoReceita shifts the code past those of the payments in the same table.
        // The document number is a 9 and the slip padded to seven digits, so slip 12, numbered
        // 00000012, is deposited as 90000012.
        banco.linha({PrimeiroMovimentoReceita + codigo, codigo, conta, data, valor, QStringLiteral("D"),
                     QStringLiteral("1"), QStringLiteral("9%1").arg(codigo, 7, 10, QChar(u'0')),
                     QStringLiteral("Depósito do talão %1").arg(talao)});
    }
}

// The month's payroll: the sheet and its agents as the payroll import stages
// them, and its commitment and liquidation (paid the month after); the
// prefeitura's and the câmara's.
void Gerador::folha()
{
    for (const FolhaDoMes &f : folhas)
        folha(f);
}

// One payroll from its registry rows to its liquidation. The total is summed from the agents'
// salaries and then used for the sheet, the commitment, the ledger and the liquidation, so these
// cannot differ.
void Gerador::folha(const FolhaDoMes &f)
{
    const Dotacao &d = dotacoes[f.dotacao];
    const Unidade &x = *d.unidade;
    // The context is built just to read the municipality's code. Nothing is written through it, so
    // its output folder stays empty.
    const QString municipio = ContextoMesSim(db, g, QString()).CodigoMunicipio;
    const QString competencia = CompetenciaSim(g.mes, g.exercicio);
    const QDate inicio(g.exercicio, g.mes, 1);
    const QDate emissao = UltimoDiaDoMes(inicio);
    const int emissaoInt = emissao.toString(QStringLiteral("yyyyMMdd")).toInt();
    // The staging tables hold dates and months as plain integers: for March 2024 the month is
    // 202403 and the issue date 20240331.
    const int mesFolha = g.exercicio * 100 + g.mes;
    const QString orgao = QString::fromLatin1(x.orgao), unidade = QString::fromLatin1(x.codigo);
    const QString tipoFolha = QStringLiteral("AN");
    // January's import: the pay item (the items are the municipality's, one
    // code each), the agents and the item granted to each.
    const int item = f.liquidacaoFolha;
    const QString janeiro = CompetenciaSim(1, g.exercicio);
    // The item, the agents and their grants carry January's reference even when the month is a
    // later one, because they stand for what the first import of the year left behind. The sheet
    // itself uses mesFolha and competencia.
    const int refJaneiro = g.exercicio * 100 + 1;
    db.exec(QStringLiteral("INSERT INTO SIM_IR954 (IR_TIPO_DOCUMENTO, IR_CODIGO_MUNICIPIO, IR_ITEM, IR_TIPO_ITEM, "
                           "IR_DESCRICAO, IR_TIPO_AMPARO, IR_AMPARO_LEGAL, IR_DATA_AMPARO, IR_DATA_PUBLIC_AMPARO, "
                           "IR_NORMA_LEGAL, IR_DATA_NORMA, IR_DATA_PUBLIC_NORMA, IR_CLASSIFICACAO, IR_DATA_REFERENCIA, "
                           "IR_COMPETENCIA, GOVERNO) VALUES ('954', :M, :I, 'V', 'Vencimento básico', '1', '100/2010', "
                           "20100104, 20100105, '100/2010', 20100104, 20100105, 'O', :R, :C, :G)"),
            {{QStringLiteral("M"), municipio}, {QStringLiteral("I"), item}, {QStringLiteral("R"), refJaneiro},
             {QStringLiteral("C"), janeiro},
             {QStringLiteral("G"), x.governo}});
    Insercao servidor(db, QStringLiteral("SIM_AP951"), QString::fromLatin1(ColunasAgentePublico));
    Insercao concessao(db, QStringLiteral("SIM_CR956"),
                    QStringLiteral("CR_TIPO_DOCUMENTO, CR_CODIGO_MUNICIPIO, CR_EXERCICIO, CR_CODIGO_ORGAO, "
                                   "CR_CODIGO_UNIDADE, CR_CPF, CR_FORMA_INGRESSO, CR_TIPO_RELACAO, CR_EXP_NOMEACAO, "
                                   "CR_ITEM, CR_EXP_CONCESSAO, CR_TIPO_EXP, CR_DATA_EXP, CR_DATA_PUBLIC_EXP, "
                                   "CR_DATA_REFERENCIA, CR_COMPETENCIA, GOVERNO"));
    // An agent is known by CPF and appointment number, both derived from a, so agent 7 has
    // 007/2020. The grant repeats them here and the sheet's loop derives them once more, so a
    // change to either formula has to reach all three. The birth date 19800101 + a falls in
    // January 1980 for a up to 30.
    for (int a = 1; a <= f.agentes; ++a) {
        const QString nomeacao = QStringLiteral("%1/2020").arg(a, 3, 10, QChar(u'0'));
        servidor.linha({QStringLiteral("951"), municipio, g.exercicio * 100, orgao, unidade, cpfDe(f.cpf + a),
                        QStringLiteral("1"), QStringLiteral("A"), nomeacao, QStringLiteral("1"), 20200203, 20200210,
                        zeros(a, 6), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                        QStringLiteral("411010"), QStringLiteral("01"), 40, QStringLiteral("SERVIDOR %1").arg(a),
                        a % 2 ? QStringLiteral("F") : QStringLiteral("M"), 19800101 + a, refJaneiro, janeiro, x.governo,
                        QStringLiteral("I")});
        concessao.linha({QStringLiteral("956"), municipio, g.exercicio * 100, orgao, unidade, cpfDe(f.cpf + a),
                         QStringLiteral("1"), QStringLiteral("A"), nomeacao, item, nomeacao, QStringLiteral("1"), 20200203,
                         20200210, refJaneiro, janeiro, x.governo});
    }
    Insercao agente(db, QStringLiteral("SIM_AF959"),
                    QStringLiteral("AF_TIPO_DOCUMENTO, AF_CODIGO_MUNICIPIO, AF_EXERCICIO, AF_CODIGO_ORGAO, "
                                   "AF_CODIGO_UNIDADE, AF_COMPETENCIA_FOLHA, AF_TIPO_FOLHA, AF_DATA_EMISSAO, AF_CPF, "
                                   "AF_FORMA_INGRESSO, AF_TIPO_RELACAO, AF_EXP_NOMEACAO, AF_CODIGO_ITEM, "
                                   "AF_VALOR_ITEM, AF_CLASS_ITEM, AF_DTREF, AF_CARGAH, AF_COMPETENCIA, GOVERNO"));
    qint64 total = 0;
    for (int a = 1; a <= f.agentes; ++a) {
        // salario(a) is asked again for the row itself, so it must give the same answer for the
        // same agent each time.
        total += salario(a);
        agente.linha({QStringLiteral("959"), municipio, g.exercicio * 100, orgao, unidade, mesFolha, tipoFolha,
                      emissaoInt, cpfDe(f.cpf + a), QStringLiteral("1"), QStringLiteral("A"),
                      QStringLiteral("%1/2020").arg(a, 3, 10, QChar(u'0')), item, dinheiro(salario(a)),
                      QStringLiteral("O"), mesFolha, 40, competencia, x.governo});
    }
    Insercao folha(db, QStringLiteral("SIM_FP958"),
                    QStringLiteral("FP_TIPO_DOCUMENTO, FP_CODIGO_MUNICIPIO, FP_EXERCICIO, FP_CODIGO_ORGAO, "
                                   "FP_CODIGO_UNIDADE, FP_COMPETENCIA_FOLHA, FP_TIPO_FOLHA, FP_DATA_EMISSAO, "
                                   "FP_DATA_REFERENCIA, FP_VALOR_ORCAMENTARIO, FP_VALOR_DEDUCAO, FP_VALOR_EXTRA, "
                                   "FP_COMPETENCIA, GOVERNO"));
    folha.linha({QStringLiteral("958"), municipio, g.exercicio * 100, orgao, unidade, mesFolha, tipoFolha, emissaoInt,
                 mesFolha, dinheiro(total), dinheiro(0), dinheiro(0), competencia, x.governo});

    const int codigo = f.codigo;
    // The commitment is dated the first day of the month and the liquidation below the last, so
    // the expense is committed before it is liquidated. The creditor is person 11, one of the
    // servants from registros, and the nature is the payroll's and not that of the appropriation's
    // own element.
    db.exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPFUNCAO, "
                           "EMPSUBFUNCAO, EMPPROGRAMA, EMPPA, EMPSUBPA, EMPNATUREZA, EMPMODALIDADE, EMPHISTORICO, "
                           "EMPDOTACAO, EMPFONTERECURSO, EMPPCASP, EMPPESSOA) VALUES (:C, :N, :O, :U, :D, :V, :F, :S, "
                           ":P, :PA, '0000', :E, 'E', :H, :R, :FR, :PC, 11)"),
            {{QStringLiteral("C"), codigo}, {QStringLiteral("N"), numeroEmpenho(codigo)}, {QStringLiteral("O"), orgao},
             {QStringLiteral("U"), unidade}, {QStringLiteral("D"), inicio}, {QStringLiteral("V"), dinheiro(total)},
             {QStringLiteral("F"), QString::fromLatin1(x.funcao)}, {QStringLiteral("S"), QString::fromLatin1(x.subfuncao)},
             {QStringLiteral("P"), QString::fromLatin1(x.programa)}, {QStringLiteral("PA"), QStringLiteral("2") + d.projeto},
             {QStringLiteral("E"), QString::fromLatin1(ElementoFolha.codigo)},
             {QStringLiteral("H"), QStringLiteral("Folha de pagamento do pessoal civil de %1/%2").arg(zeros(g.mes, 2)).arg(g.exercicio)},
             {QStringLiteral("R"), d.reduzido}, {QStringLiteral("FR"), d.fonte},
             {QStringLiteral("PC"), QString::fromLatin1(ElementoFolha.pcasp)}});
    debita(x, d.fonte, ElementoFolha.pcasp, total);
    // The debt to the staff remains as a closing balance in the ledger, as no debit to this
    // account follows in this method.
    credita(x, d.fonte, ContaPessoal, total);
    db.exec(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPO, LIQSUBEMPENHO) "
                           "VALUES (:C, :C, :D, :V, '3', 1)"),
            {{QStringLiteral("C"), codigo}, {QStringLiteral("D"), emissao}, {QStringLiteral("V"), dinheiro(total)}});
    // Links the liquidation to the staged sheet through the sheet's type, month and issue date.
    // These must stay equal to the values written to SIM_FP958, there in integer form.
    db.exec(QStringLiteral("INSERT INTO LIQUIDACAOFOLHA (LQFCOD, LQFLIQUIDACAO, LQFTIPO, LQFCOMPETENCIA, LQFEMISSAO) "
                           "VALUES (:F, :C, :T, :M, :E)"),
            {{QStringLiteral("F"), f.liquidacaoFolha}, {QStringLiteral("C"), codigo}, {QStringLiteral("T"), tipoFolha}, {QStringLiteral("M"), inicio},
             {QStringLiteral("E"), emissao}});
}

// From 2010 to 2014 the expense checks hold every commitment to the origins
// of its resources: the month's commitments, each funded by its own resources
// in one origin of its whole value. The 2009 month keeps none.
void Gerador::origensDeRecurso()
{
    if (g.exercicio < 2010 || g.exercicio >= 2015)
        return;
    // Copies from EMPENHO, so it sees only commitments already written and belongs after the
    // methods that create them. Each origin takes its commitment's code as its own, which is
    // unique because there is one origin per commitment. Both ends of the date range count, which
    // takes in the payroll's commitment of the first day.
    db.exec(QStringLiteral("INSERT INTO EMPENHORECURSO (EMECOD, EMEEMPENHO, EMERECURSO, EMESEQUENCIAL, EMEVALOR) "
                           "SELECT E.EMPCOD, E.EMPCOD, 'P', 1, E.EMPVALOR FROM EMPENHO E "
                           "WHERE E.EMPDATA BETWEEN :I AND :F"),
            {{QStringLiteral("I"), inicioMes()}, {QStringLiteral("F"), UltimoDiaDoMes(inicioMes())}});
}

// The month's trial balance of each managing unit as the bookkeeping prepares
// it for the ledger procedures: every account the month posted to but the bank
// accounts, whose movements the bank balances report (so debits equal credits
// over the trial, bank, revenue and expense balances); carried from before
// only what the year before left owed (the processed remains to pay).
void Gerador::balancete()
{
    Insercao linha(db, QStringLiteral("NBCASP_BALANCETE_PREPARADO"),
                    QStringLiteral("UG, GOVERNO, DATAFIM, CODIGO, FONTEDERECURSO, TITULO, SALDOINICIAL_PER_TIPO, "
                                   "SALDOINICIAL_NO, DEBITO_NO, CREDITO_NO, SALDOFINAL_TIPO, SALDOFINAL"));
    std::map<QString, std::pair<QString, QString>> contas;   // code: title, nature
    for (const ContaPcasp &c : ContasPcasp)
        contas[QString::fromLatin1(c.codigo)] = {QString::fromUtf8(c.titulo), QString::fromLatin1(c.natureza)};
    contas[QString::fromLatin1(ContaIss)] = {QStringLiteral("ISS Retido na Fonte"), QStringLiteral("C")};
    const QDate fim = UltimoDiaDoMes(QDate(g.exercicio, g.mes, 1));
    // The key holds managing unit, governo, source and account, so an account used with two
    // sources gives two rows. Entries with no movement and no opening balance are passed over, for
    // example a tax account credited with zero. One with an opening balance alone is still
    // written.
    for (const auto &[chave, l] : razao) {
        const auto &[gestora, governo, fonte, conta] = chave;
        if (l.debito == 0 && l.credito == 0 && l.inicial == 0)
            continue;
        // at throws for an account without a title here, so a posting to an unlisted account stops
        // the run instead of giving a nameless row.
        const auto &[titulo, natureza] = contas.at(conta);
        // The balance is counted in the account's own direction. A C account with 10000 credited
        // and 7500 debited closes at 2500 C. With 1000 credited and 1500 debited it comes to -500,
        // which is written as 500 with type D, since the amount column carries no sign.
        const qint64 saldo = l.inicial + (natureza == QLatin1String("D") ? l.debito - l.credito : l.credito - l.debito);
        const QString outra = natureza == QLatin1String("D") ? QStringLiteral("C") : QStringLiteral("D");
        linha.linha({gestora, governo, fim, conta, fonte, titulo, natureza, dinheiro(l.inicial), dinheiro(l.debito),
                     dinheiro(l.credito), saldo < 0 ? outra : natureza, dinheiro(saldo < 0 ? -saldo : saldo)});
    }
}

// The yearly submission of the budget, as the window's "Gerar Orçamento" runs
// it with every answer Yes, into a folder thrown away afterwards.
void Gerador::envioOrcamento()
{
    // The folder is deleted when this object goes out of scope, also when an exception leaves the
    // method. What survives of the submission is what it wrote to the database.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw FileError(QStringLiteral("Gerador: não foi possível criar uma pasta temporária"));
    // Works on a copy, so setting the governo does not touch the settings the other methods read.
    GeradorMesSim anual = g;
    anual.governo = 1;
    SimContexto ctx = ContextoMesSim(db, anual, pasta.path());
    // Month 00 marks the yearly submission, giving 002024 for 2024. It replaces the monthly value
    // that ContextoMesSim has set, and the check below searches for it.
    ctx.Competencia = QStringLiteral("00") + QString::number(g.exercicio);
    RespostasGerador respostas;
    bool parou = false;
    try {
        // A SilentAbort brings no text of its own, so it is only noted here and reported below
        // with the details. Other exceptions pass through unchanged.
        GeracaoOrcamentoSim(ctx, db).executa();
    } catch (const SilentAbort &) {
        parou = true;
    }
    // Returning normally is not taken as success: at least one budget row for this period must
    // have been staged. Without this check later steps would run on an empty budget.
    if (parou || !db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_EP2004 WHERE EP_COMPETENCIA = :C"),
                            {{QStringLiteral("C"), ctx.Competencia}})) {
        // Takes at most ten findings from SIM_ERROS and puts them after the captured messages,
        // since with the prompts silenced nobody has seen why the submission stopped.
        QStringList achados;
        auto q = db.query(QStringLiteral("SELECT ERRO, OCORRENCIA1 FROM SIM_ERROS"));
        q.exec();
        while (q.next() && achados.size() < 10)
            achados << q.text(QStringLiteral("ERRO")) + QStringLiteral(": ") + q.text(QStringLiteral("OCORRENCIA1"));
        throw VarneoError(QStringLiteral("Gerador: o envio do orçamento anual não terminou. ")
                          + (respostas.textos + achados).join(QStringLiteral(" | ")));
    }
}

// January's registry returns of both governos, as its monthly run staged them:
// the managers, managing units, extra-budget accounts, authorisers and bank
// accounts that the later months look up in the history.
void Gerador::cadastrosDeJaneiro()
{
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw FileError(QStringLiteral("Gerador: não foi possível criar uma pasta temporária"));
    RespostasGerador respostas;
    // Each governo writes to a subfolder of its own, so the second cannot overwrite the files of
    // the first. The temporary folder exists already but the subfolder does not, hence the mkpath.
    for (int governo : {1, 2}) {
        GeradorMesSim janeiro = g;
        janeiro.mes = 1;
        janeiro.governo = governo;
        SimContexto ctx = ContextoMesSim(db, janeiro, pasta.filePath(QString::number(governo)));
        QDir().mkpath(ctx.PastaSaida);
        // The writers run in the order listed. A code without a registered writer is passed over
        // silently, so a mistyped one shows only as missing history.
        for (const char *botao : {"GE101", "UG108", "XC107", "OD109", "CB106"}) {
            if (const EscritorSim *escritor = EscritoresSim().procura(QString::fromLatin1(botao)))
                (*escritor)(ctx, db);
        }
    }
    // Removes the findings without a module once both governos are done, so they are not mixed
    // with those of later runs. Rows that name a module stay.
    db.exec(QStringLiteral("DELETE FROM SIM_ERROS WHERE MODULO IS NULL"));
}

// The budget-expense ledger of the months before this one, of both governos,
// as their monthly runs staged it: January posts the yearly submission's
// budget, and each month opens at the one before's closing.
void Gerador::razoesOrcamentariosAnteriores()
{
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw FileError(QStringLiteral("Gerador: não foi possível criar uma pasta temporária"));
    RespostasGerador respostas;
    // Looked up once for all months. If the writer is not registered the method ends here and
    // stages nothing.
    const EscritorSim *escritor = EscritoresSim().procura(QStringLiteral("ba308"));
    if (!escritor)
        return;
    // The months must go upwards, as each opens from the closing that the previous pass stored.
    // For month 4 this makes six runs, January to March for two governos. January starts from the
    // rows of envioOrcamento, which therefore has to run first.
    for (int mes = 1; mes < g.mes; ++mes) {
        for (int governo : {1, 2}) {
            GeradorMesSim anterior = g;
            anterior.mes = mes;
            anterior.governo = governo;
            // The path has two levels, month and governo, such as 2/1, and mkpath creates both.
            SimContexto ctx = ContextoMesSim(db, anterior, pasta.filePath(QStringLiteral("%1/%2").arg(mes).arg(governo)));
            QDir().mkpath(ctx.PastaSaida);
            (*escritor)(ctx, db);
        }
    }
    db.exec(QStringLiteral("DELETE FROM SIM_ERROS WHERE MODULO IS NULL"));
}

}

// Entry point. The month is checked before the database is touched. January is refused because the
// generator stages January's registries as those of a month already past, and the upper limit
// keeps the dates built from the month valid.
void GeraMesSim(platform::Database &db, const GeradorMesSim &g)
{
    if (g.mes < 2 || g.mes > 12)
        throw VarneoError(QStringLiteral("Gerador: o mês deve ser de fevereiro a dezembro"));
    gerador_mes::Gerador(db, g).executa();
}

// Builds the context that the submission code expects, for the governo named in g. The Siafic data
// are loaded first and the period, folder and type assigned afterwards, so the values given here
// prevail. The folder is only recorded, and callers that need a new one create it themselves.
SimContexto ContextoMesSim(platform::Database &db, const GeradorMesSim &g, const QString &pastaSaida)
{
    SimContexto ctx;
    CarregaContextoSiafic(ctx, db, g.governo);
    ctx.Exercicio = g.exercicio;
    ctx.Competencia = CompetenciaSim(g.mes, g.exercicio);
    ctx.PastaSaida = pastaSaida;
    // M is the monthly type. envioOrcamento changes the period on its context but leaves this
    // value as it is.
    ctx.TipoEnvioSim = QStringLiteral("M");
    return ctx;
}
