// The accounting, extra-budget and bank-transfer movements of the bimester send.
#include "SicapArquivos.h"

namespace courts {

namespace {

// The debit row of a movement comes first, then the credit row.
QString lado(const LinhaSicap &l) { return l.ordem() == 0 ? QStringLiteral("D") : QStringLiteral("C"); }

// A movement is an expense when MOEPROCESSODESPESA is not null; otherwise it is treated as
// revenue. The class, the movement type and the document number of a row all rest on this one
// test, so they cannot disagree.
bool despesa(const LinhaSicap &l) { return !l.valor(QStringLiteral("MOEPROCESSODESPESA")).isNull(); }

// Gives a rule that writes one of two fixed codes, chosen per row by despesa(). With "01" and
// "02", a row that has an expense process writes 01 and a row without one writes 02.
ValorSicap porMovimento(const char *despesaExtra, const char *receitaExtra)
{
    // The lambda keeps the bare pointers and reads them later, when rows are written. Callers must
    // therefore pass string literals or other text that outlives the type description.
    return Regra([despesaExtra, receitaExtra](const LinhaSicap &l) {
        return QVariant(QString::fromLatin1(despesa(l) ? despesaExtra : receitaExtra));
    });
}

// A field of the side's account (D... or C... in the source); an account
// without its agency row is not found, so all of its values are empty.
QString daConta(const LinhaSicap &l, const QString &campo)
{
    // The side's letter doubles as the column prefix made by colunasDaConta. For CONNUMERO, the
    // row of order 0 reads DCONNUMERO and the next one reads CCONNUMERO.
    const QString prefixo = lado(l);
    // The accounts come through LEFT JOINs, so a movement stays in the result even when a side has
    // no account or agency. Testing AGECOD blanks the whole side, including fields such as
    // CONCONTAPLANO that belong to the account and may have been found.
    if (l.valor(prefixo + QStringLiteral("AGECOD")).isNull())
        return {};
    return l.texto(prefixo + campo);
}

// Joins the listed fields of the side's account, in the order given and with no separator. An
// AGENUMERO of 1234 with an AGEDV of 5 gives 12345.
ValorSicap conta(std::initializer_list<const char *> campos)
{
    // The names are copied into a list of their own because the array behind an initializer_list
    // ends with the call, while the rule runs long after it.
    const QStringList nomes = [&] {
        QStringList n;
        for (const char *c : campos)
            n << QString::fromLatin1(c);
        return n;
    }();
    return Regra([nomes](const LinhaSicap &l) {
        QString texto;
        for (const QString &c : nomes)
            texto += daConta(l, c);
        return QVariant(texto);
    });
}

// The account of one side with its agency and its managing unit, as columns
// named with the side's letter (DAGECOD, CCONNUMERO...).
QString colunasDaConta(const QString &p)
{
    // The single letter replaces every %1, so the same text serves both sides with distinct table
    // aliases and column names. It ends in a comma because the managing unit expression is
    // appended right after it.
    QString colunas = QStringLiteral("%1A.AGECOD AS %1AGECOD, %1A.AGEBANCO AS %1AGEBANCO, %1A.AGENUMERO AS %1AGENUMERO,"
                                     " %1A.AGEDV AS %1AGEDV, %1C.CONNUMERO AS %1CONNUMERO, %1C.CONDV AS %1CONDV,"
                                     " %1C.CONCONTAPLANO AS %1CONCONTAPLANO, ")
                          .arg(p);
    return colunas
           + UnidadeGestoraDaUnidadeSicap(p + QStringLiteral("C.CONORGAO"),
                                          p + QStringLiteral("C.CONUNIDADEORCAMENTARIA"))
           + QStringLiteral(" AS %1UOGUNIDADEGESTORA").arg(p);
}

// Joins the account and then its agency for one side, under the aliases that colunasDaConta
// selects from. The statement must name the movement table M, and the column passed is the one in
// M that holds the account's code.
QString juncaoDaConta(const QString &p, const QString &coluna)
{
    // Both joins are outer ones, so a transfer with only one known account still gives its two
    // rows, one of them with empty account fields.
    return QStringLiteral(
               " LEFT JOIN CONTA %1C ON %1C.CONCOD = M.%2 LEFT JOIN AGENCIA %1A ON %1A.AGECOD = %1C.CONAGENCIA")
        .arg(p, coluna);
}

}

const TipoSicap &TipoMovimentoContabilSicap()
{
    // Filled by other programs: the file is what the table holds.
    static const TipoSicap tipo = [] {
        // Every column is read from the field of the same name, so these names must match the
        // table's columns exactly.
        std::vector<ColunaSicap> colunas;
        for (const char *c : {"IDUNIDADEGESTORA", "BIMESTRE", "EXERCICIO", "NUMEROREGISTRO", "NUMEROLANCAMENTO",
                              "CONTACONTABIL", "IDENTIFICADOR"})
            colunas.push_back(ColunaTexto(QString::fromLatin1(c), Campo(QString::fromLatin1(c))));
        colunas.push_back(ColunaData(QStringLiteral("DATALANCAMENTO"), Campo(QStringLiteral("DATALANCAMENTO"))));
        colunas.push_back(ColunaValor(QStringLiteral("VALOR"), Campo(QStringLiteral("VALOR"))));
        colunas.push_back(ColunaTexto(QStringLiteral("HISTORICO"), Campo(QStringLiteral("HISTORICO"))));
        // The source statement, the text before it and the parameters are left empty, since there
        // is nothing to select from the accounting tables for this type.
        TipoSicap t =
            DescreveTipoSicap(QStringLiteral("MovCont"), QStringLiteral("MovimentoContabil"),
                              QStringLiteral("SCP_MOVIMENTOCONTABIL"), QString(), QString(), std::move(colunas), {});
        // Marks the type as read only, which sets it apart from the other types here, whose rows
        // come from a source statement.
        t.preparo = TipoSicap::Preparo::SoLeitura;
        return t;
    }();
    return tipo;
}

const TipoSicap &TipoReceitaDespesaExtraSicap()
{
    // Every extra-budget movement of the managing unit's budget units, whatever its date.
    static const TipoSicap tipo = [] {
        // The statement binds :UG alone, hence no period parameters are given. The joins are inner
        // ones: a movement whose budget unit has no managing unit, or whose extra-budget account
        // does not exist, gives no row.
        TipoSicap t = DescreveTipoSicap(
            QStringLiteral("MovExtra"), QStringLiteral("ReceitaDespesaExtraOrcamentaria"),
            QStringLiteral("SCP_DESPRECEXTRA"), QStringLiteral("ReceitaDespesaExtraOrcamentaria"),
            QStringLiteral(
                "SELECT G.UOGUNIDADEGESTORA, M.MOEPROCESSODESPESA, M.MOETALAORECEITA, C.CEOCONTAPLANOECONTAS,"
                " M.MOEDATA, M.MOEVALOR FROM MOVIMENTO_EXTRA M"
                " JOIN UND_ORC_UND_GES G ON G.UOGORGAO = M.MOEORGAO AND G.UOGUNIDADE = M.MOEUNIDADE"
                " JOIN CONTAS_EXTRAORC C ON C.CEOCODIGOSEQ = M.MOECONTAEXTRA"
                " WHERE G.UOGUNIDADEGESTORA = :UG ORDER BY M.MOECOD"),
            ChavesSicap(Campo(QStringLiteral("UOGUNIDADEGESTORA")),
                        {ColunaTexto(QStringLiteral("IDRECURSOVINCULADO"), Constante(QStringLiteral("0"))),
                         ColunaTexto(QStringLiteral("NUMEROEXTRAORCAMENTARIO"), Regra([](const LinhaSicap &l) {
                                         // An expense is numbered by its process and a revenue by
                                         // its receipt slip, following the same test that picks D
                                         // or R and 01 or 02.
                                         return l.valor(despesa(l) ? QStringLiteral("MOEPROCESSODESPESA")
                                                                   : QStringLiteral("MOETALAORECEITA"));
                                     })),
                         ColunaTexto(QStringLiteral("CONTACONTABIL"), Campo(QStringLiteral("CEOCONTAPLANOECONTAS"))),
                         ColunaTexto(QStringLiteral("DEBITOCREDITO"),
                                     Regra([](const LinhaSicap &l) { return QVariant(lado(l)); })),
                         ColunaTexto(QStringLiteral("DESPESARECEITA"), porMovimento("D", "R")),
                         ColunaTexto(QStringLiteral("TIPOMOVIMENTACAO"), porMovimento("01", "02")),
                         ColunaData(QStringLiteral("DATA"), Campo(QStringLiteral("MOEDATA"))),
                         ColunaValor(QStringLiteral("VALOR"), Campo(QStringLiteral("MOEVALOR"))),
                         ColunaTexto(QStringLiteral("CLASSIFICACAO"), Constante(QStringLiteral("06")))}));
        // Each movement gives two rows, and lado() tells them apart by their order: 0 is the
        // debit, the other the credit. Of the columns listed above, DEBITOCREDITO is the one that
        // changes between the two.
        t.linhasPorFonte = 2;
        return t;
    }();
    return tipo;
}

const TipoSicap &TipoTransferenciaSicap()
{
    // The period's transfers between accounts, whatever the managing unit chosen.
    static const TipoSicap tipo = [] {
        // One movement row brings both accounts side by side, the D columns from MBACONTADEBITO
        // and the C columns from MBACONTACREDITO. The managing unit is also taken from the side's
        // account, so the two rows of a transfer can belong to different units, and it is empty
        // when that account has no agency.
        TipoSicap t = DescreveTipoSicap(
            QStringLiteral("Cbanco"), QStringLiteral("Transferencia"), QStringLiteral("SCP_TRANSFERENCIA"),
            QStringLiteral("Transferencia"),
            QStringLiteral("SELECT M.MBACOD, M.MBADATALANCA, M.MBAVALOR, M.MBAHISTORICO, ")
                + colunasDaConta(QStringLiteral("D")) + QStringLiteral(", ") + colunasDaConta(QStringLiteral("C"))
                + QStringLiteral(" FROM MOV_BANCO M")
                + juncaoDaConta(QStringLiteral("D"), QStringLiteral("MBACONTADEBITO"))
                + juncaoDaConta(QStringLiteral("C"), QStringLiteral("MBACONTACREDITO"))
                + QStringLiteral(" WHERE M.MBATRANSFERENCIA = :MOV AND M.MBADATALANCA BETWEEN :DTI AND :DTF"
                                 " ORDER BY M.MBACOD"),
            ChavesSicap(conta({"UOGUNIDADEGESTORA"}),
                        {ColunaTexto(QStringLiteral("IDRECURSOVINCULADO"), Constante(QStringLiteral("0"))),
                         ColunaTexto(QStringLiteral("CONTACONTABIL"), conta({"CONCONTAPLANO"})),
                         ColunaTexto(QStringLiteral("DEBITOCREDITO"),
                                     Regra([](const LinhaSicap &l) { return QVariant(lado(l)); })),
                         ColunaTexto(QStringLiteral("BANCO"), conta({"AGEBANCO"})),
                         ColunaTexto(QStringLiteral("AGENCIABANCO"), conta({"AGENUMERO", "AGEDV"})),
                         ColunaTexto(QStringLiteral("NUMEROCONTACORRENTE"), conta({"CONNUMERO", "CONDV"})),
                         ColunaTexto(QStringLiteral("NUMEROREGISTRO"), Regra([](const LinhaSicap &l) {
                                         // The exercise is put before the movement's code as text,
                                         // not added to it: exercise 2024 and code 17 give 202417.
                                         // Both rows of the transfer carry the same number, which
                                         // ties them together.
                                         return QVariant(l.contexto().Exercicio + l.texto(QStringLiteral("MBACOD")));
                                     })),
                         ColunaTexto(QStringLiteral("TIPOTRANSFERENCIA"), Constante(QStringLiteral("06"))),
                         ColunaData(QStringLiteral("DATA"), Campo(QStringLiteral("MBADATALANCA"))),
                         ColunaValor(QStringLiteral("VALOR"), Campo(QStringLiteral("MBAVALOR"))),
                         ColunaTexto(QStringLiteral("DESCRICAO"), Campo(QStringLiteral("MBAHISTORICO")))}),
            [](const ContextoSicap &ctx) {
                // These names must match the statement's placeholders. MOV is fixed at 1, which
                // keeps only movements flagged as transfers, and BETWEEN takes in both the first
                // and the last day of the bimester.
                return platform::Params{{QStringLiteral("MOV"), QStringLiteral("1")},
                                        {QStringLiteral("DTI"), ctx.DataInicialBimestre},
                                        {QStringLiteral("DTF"), ctx.DataFinalBimestre}};
            });
        // The rules built by conta() and lado() depend on this: the first row reads the D columns
        // and the second the C columns of the same source row.
        t.linhasPorFonte = 2;
        return t;
    }();
    return tipo;
}

}
