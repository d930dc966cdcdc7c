/*
 * Adds federal withholdings to a demo month that is already generated, and turns a fresh demo
 * database into the following exercise. The first routine opens the withholding accounts, reads
 * the qualifying payments and works out what each one withholds. It then writes every withholding
 * as a deduction and an extra-budget receipt, and lowers the payment's bank movement. The credits
 * it gathers on the way become trial balance rows at the end, so both views come from the same
 * amounts. The second routine shares no state with the first and works on another database.
 */
#include "demo/DemoFederal.h"

#include "ClassificacoesNacionais.h"
#include "GeradorMesSimInterno.h"
#include "platform/Dates.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

using namespace gerador_mes;

// The extra-budget accounts of the withholdings, their liability accounts and
// sequence keys after the month generator's.
struct ContaRetencao {
    // The deduction and receipt rows point at the account by this key; codigo is stored only in
    // the account's own row.
    int chave;
    int codigo;
    const char *nome;
    const char *abreviacao;
    const char *pcasp;
};
const ContaRetencao Irrf{11, 100070000, "IRRF Retido na Fonte", "IRRF", "218810103"};
const ContaRetencao InssIndividual{12, 100030000, "INSS Retido - Contribuinte Individual", "INSSCI", "218810104"};
const ContaRetencao SestSenat{13, 100000019, "SEST/SENAT Retido", "SEST", "218810105"};

// A share of an amount in cents, the rate in hundredths of a percent, rounded to the cent.
qint64 retencao(qint64 centavos, int centesimos) { return (centavos * centesimos + 5000) / 10000; }

// Looks the unit up by both codes, since a unit code alone need not be unique across órgãos. The
// reference points into the generator's table, so it outlives the call; an unknown pair throws
// rather than falling back to another unit.
const Unidade &unidadeDe(const QString &orgao, const QString &codigo)
{
    for (const Unidade &u : Unidades)
        if (orgao == QLatin1String(u.orgao) && codigo == QLatin1String(u.codigo))
            return u;
    throw DatabaseError(QStringLiteral("A unidade %1.%2 não é da demonstração.").arg(orgao, codigo));
}

}

// Meant for one run per database: the account keys and movement numbers are fixed, and the bank
// update subtracts again each time. It opens no transaction itself, so grouping its writes is up
// to the caller.
void PreparaRetencoesFederaisDemo(platform::Database &db)
{
    Insercao pcasp(db, QStringLiteral("NBCASP_PCASP"), QStringLiteral("CODIGO, TITULO, NATUREZASALDO, ESCRITURACAO"));
    Insercao conta(db, QStringLiteral("CONTAS_EXTRAORC"),
                   QStringLiteral("CEOCODIGOSEQ, CEOCOD, CEONOME, CEONATUREZASALDO, CEOPCASP, CEOGOVERNO, CEOINATIVA, "
                                  "CEODATABERTURA, CEOABREVIACAO"));
    for (const ContaRetencao *c : {&Irrf, &InssIndividual, &SestSenat}) {
        // The plan account goes in first because the extra-budget account's row names it in
        // CEOPCASP.
        pcasp.linha({QString::fromLatin1(c->pcasp), QString::fromUtf8(c->nome), QStringLiteral("C"), QStringLiteral("S")});
        conta.linha({c->chave, c->codigo, QString::fromUtf8(c->nome), QStringLiteral("C"), QString::fromLatin1(c->pcasp),
                     1, 0, QDate(2010, 1, 4), QString::fromLatin1(c->abreviacao)});
    }

    // The prefeitura's payments of the month to companies and self-employed
    // persons (the câmara's and the payroll's withhold nothing more).
    struct Pagamento {
        // The rows are filled by position further down, so a change in the order of these fields
        // must be matched in the push_back.
        int codigo, pessoa;
        QString orgao, unidade, fonte, natureza, competencia;
        QDate data;
        qint64 centavos;
        bool juridica;
    };
    std::vector<Pagamento> pagamentos;
    {
        // Company payments count under three natures and self-employed ones under one; payroll
        // payments drop out through PAGFOLHACOMP. The ordering by PAGCOD matters: it decides the
        // numbering and which self-employed payment is the last, the one that bears the transport
        // levy.
        auto q = db.query(QStringLiteral(
            "SELECT G.PAGCOD, G.PAGDATA, G.PAGVALOR, E.EMPORGAO, E.EMPUNIDADE, E.EMPFONTERECURSO, E.EMPNATUREZA, "
            "P.PESCOD, P.PESTIPO FROM PAGAMENTO G JOIN EMPENHO E ON E.EMPCOD = G.PAGEMPENHO "
            "JOIN PESSOA P ON P.PESCOD = E.EMPPESSOA JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = E.EMPORGAO "
            "AND U.UNDCODIGO = E.EMPUNIDADE WHERE U.UNDGOVERNO = 1 AND G.PAGFOLHACOMP IS NULL "
            "AND ((P.PESTIPO = 1 AND E.EMPNATUREZA IN ('33903000', '33903900', '44905200')) "
            "OR (P.PESTIPO = 2 AND E.EMPNATUREZA = '33903600')) ORDER BY G.PAGCOD"));
        q.exec();
        while (q.next()) {
            const QDate data = q.value(QStringLiteral("PAGDATA")).toDate();
            pagamentos.push_back({q.value(QStringLiteral("PAGCOD")).toInt(), q.value(QStringLiteral("PESCOD")).toInt(),
                                  q.text(QStringLiteral("EMPORGAO")), q.text(QStringLiteral("EMPUNIDADE")),
                                  q.text(QStringLiteral("EMPFONTERECURSO")), q.text(QStringLiteral("EMPNATUREZA")),
                                  CompetenciaSim(data.month(), data.year()), data,
                                  Currency::fromVariant(q.value(QStringLiteral("PAGVALOR"))).cents(),
                                  q.value(QStringLiteral("PESTIPO")).toInt() == 1});
        }
    }
    const bool temJuridica = std::any_of(pagamentos.begin(), pagamentos.end(), [](const Pagamento &p) { return p.juridica; });
    const bool temFisica = std::any_of(pagamentos.begin(), pagamentos.end(), [](const Pagamento &p) { return !p.juridica; });
    // Both kinds must be present before going on: the code below dereferences the last
    // self-employed payment and takes the first payment of the list.
    if (!temJuridica || !temFisica)
        throw DatabaseError(QStringLiteral("O mês de demonstração não tem pagamentos da prefeitura a empresas e a "
                                           "autônomos para as retenções federais."));

    Insercao deducao(db, QStringLiteral("PAGAMENTOCENTROCUSTO"),
                     QStringLiteral("PCCCOD, PCCPAGAMENTO, PCCRETENCAO, PCCRECEITAEXTRA"));
    Insercao extra(db, QStringLiteral("MOVIMENTO_EXTRA"),
                   QStringLiteral("MOECOD, MOEORGAO, MOEUNIDADE, MOECOMPETENCIA, MOETALAORECEITA, MOEHISTORICO, "
                                  "MOECONTAEXTRA, MOEPESSOA, MOEPAGAMENTO, MOEDATA, MOEVALOR, MOEVALORPRINCIPAL"));
    // Subtracts from every movement that names the payment, so it counts on there being one
    // movement per payment.
    auto banco = db.query(QStringLiteral("UPDATE MOV_BANCO SET MBAVALOR = MBAVALOR - :V WHERE MBAPAGAMENTO = :P"));
    // Continues after the highest code; an empty table gives 0, so the first deduction is 1.
    int proximaDeducao = db.scalar(QStringLiteral("SELECT COALESCE(MAX(PCCCOD), 0) FROM PAGAMENTOCENTROCUSTO")).toInt();
    int proximoMovimento = 40000000;
    // The liabilities credited, by managing unit, governo, source and account.
    std::map<std::tuple<int, QString, const ContaRetencao *>, qint64> creditos;
    // The transport levy: on the last payment to a self-employed person (20 % of it the base, 2.5 %).
    const auto transporte = std::find_if(pagamentos.rbegin(), pagamentos.rend(), [](const Pagamento &p) { return !p.juridica; });
    for (const Pagamento &p : pagamentos) {
        std::vector<std::pair<const ContaRetencao *, qint64>> retidos;
        // Only nature 33903900 takes 4.8 %; the other two company natures take 1.2 %. For a
        // service of 12345 cents: 12345 * 480 + 5000 = 5930600, divided by 10000 gives 593 cents.
        if (p.juridica)
            retidos.emplace_back(&Irrf, retencao(p.centavos, p.natureza == QLatin1String("33903900") ? 480 : 120));
        else {
            retidos.emplace_back(&InssIndividual, retencao(p.centavos, 1100));
            // Compares addresses, not values, so p must stay a reference into the vector. The base
            // is rounded before the rate applies: 123456 cents give a base of 24691 and a levy of
            // 617.
            if (&p == &*transporte)
                retidos.emplace_back(&SestSenat, retencao(retencao(p.centavos, 2000), 250));
        }
        qint64 total = 0;
        for (const auto &[c, valor] : retidos) {
            const int movimento = ++proximoMovimento;
            deducao.linha({++proximaDeducao, p.codigo, dinheiro(valor), c->chave});
            extra.linha({movimento, p.orgao, p.unidade, p.competencia, zeros(movimento, 8),
                         QStringLiteral("%1 retido no pagamento %2").arg(QString::fromLatin1(c->abreviacao)).arg(p.codigo),
                         c->chave, p.pessoa, p.codigo, p.data, dinheiro(valor), dinheiro(valor)});
            // The key's pointer refers to one of the three constants, so it stays valid after the
            // loop; a new key starts from zero.
            creditos[{unidadeDe(p.orgao, p.unidade).gestora, p.fonte, c}] += valor;
            total += valor;
        }
        // One update per payment with the sum of its withholdings, after all its deductions are
        // written.
        banco.bind(QStringLiteral("V"), dinheiro(total));
        banco.bind(QStringLiteral("P"), p.codigo);
        banco.exec();
    }

    // The trial balance of the month carries the new liabilities (the bank
    // accounts' movements are reported by the bank balances).
    const QDate fim = UltimoDiaDoMes(pagamentos.front().data);
    // The closing date comes from the first payment alone, so the payments must all belong to one
    // month.
    Insercao balancete(db, QStringLiteral("NBCASP_BALANCETE_PREPARADO"),
                       QStringLiteral("UG, GOVERNO, DATAFIM, CODIGO, FONTEDERECURSO, TITULO, SALDOINICIAL_PER_TIPO, "
                                      "SALDOINICIAL_NO, DEBITO_NO, CREDITO_NO, SALDOFINAL_TIPO, SALDOFINAL"));
    for (const auto &[chave, valor] : creditos) {
        const auto &[gestora, fonte, c] = chave;
        // With a zero opening balance and no debits, the closing balance equals the month's
        // credits. The governo is 1, as in the payments' query.
        balancete.linha({gestora, 1, fim, QString::fromLatin1(c->pcasp), fonte, QString::fromUtf8(c->nome),
                         QStringLiteral("C"), dinheiro(0), dinheiro(0), dinheiro(valor), QStringLiteral("C"),
                         dinheiro(valor)});
    }
}

void PreparaExercicioSeguinteDemo(platform::Database &db, int exercicio)
{
    // The count of changed rows tells whether the entity exists; zero means the database's scripts
    // did not supply it.
    if (db.exec(QStringLiteral("UPDATE ENTIDADE SET ENTEXERCICIO = :E"), {{QStringLiteral("E"), exercicio}}) == 0)
        throw DatabaseError(QStringLiteral("O banco de demonstração não tem a entidade."));
    // The national lists come with every exercise's database; the budget copy brings the rest.
    InsereClassificacoesNacionais(db);
    // So do the revenue's synthetic levels above the year's revenues: the copy
    // brings only the natures its revenues name.
    QStringList receitas;
    // The table keeps the codes in a short form; five zeros complete each one to the full nature
    // code from which the levels are derived.
    for (const NaturezaReceita &r : Receitas)
        receitas << QString::fromLatin1(r.codigo) + QStringLiteral("00000");
    InsereNiveisDaReceita(db, receitas);
}
