/*
 * Builds the descriptions of the asset kinds 980 to 983 and runs them. Each description starts
 * from a shared frame that derives table and competence column from prefix and code, then gets its
 * own list of elements, and a common tail closes it. A click handler builds its description afresh
 * on every call and passes it to ExecutaRegistroSim with the context and the database, so no state
 * is kept here between runs. The button names chosen by year are the same strings under which the
 * handlers are registered, which is what ties the two together.
 */
#include "PatrimonioSim.h"

#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"

namespace {

// A staged column read back as it is.
ElementoSim texto(const QString &coluna)
{
    return elemento::texto(coluna, coluna);
}
// Serves the dates, the exercise and other columns that go neither as text nor as an amount; the
// same column can differ in form between kinds, so check each list before sharing one.
ElementoSim bruto(const QString &coluna)
{
    return elemento::bruto(coluna, coluna);
}
ElementoSim valor(const QString &coluna)
{
    return elemento::valor(coluna, coluna);
}

// Rows the import delivers itself ("I") and rows without a send type stay out.
const QString soEnvioMensal = QStringLiteral("TPENVIO IS NOT NULL AND TPENVIO NOT IN ('', 'I')");

// The block's shared frame: file <KK><YYYY><MM>.PAT, "Bens Patimoniais",
// block "B", order "4", sum 0, a fixed bar of 100 rows from 100; per governo
// the governo's rows and those staged without one.
DescricaoRegistroSim patrimonio(const QString &codigo, const QString &prefixo, const QString &titulo,
                                const QString &passo)
{
    DescricaoRegistroSim d;
    d.arquivo = {codigo, prefixo, QStringLiteral("PAT"), QStringLiteral("Bens Patimoniais"), QStringLiteral("B"),
                 QStringLiteral("4")};
    d.titulo = titulo;
    d.passo = passo;
    // An empty title switches the step display off; kind 983 relies on this by passing both texts
    // empty.
    d.mostraEtapa = !titulo.isEmpty();
    // Prefix and code are joined without a separator: "BP" and "980" give SIM_BP980, while the
    // competence column below becomes BP_COMPETENCIA.
    d.tabela = QStringLiteral("SIM_") + prefixo + codigo;
    d.colunaCompetencia = prefixo + QStringLiteral("_COMPETENCIA");
    d.leituraPorGoverno = true;
    d.leituraSemGoverno = true;
    d.contadorLeitura = 100;
    d.destino = DestinoArquivoSim::Saida;
    return d;
}

// The prefix is joined as it is, so each name must bring its own underscore: "BP" with "_ZONA"
// gives BP_ZONA. The result keeps the order of the names, and the callers append their elements in
// that order.
QStringList colunas(const QString &prefixo, std::initializer_list<const char *> nomes)
{
    QStringList r;
    for (const char *n : nomes)
        r << prefixo + QString::fromLatin1(n);
    return r;
}

// Call it last: the descriptions assign their first elements with =, which would drop a tail added
// earlier, and fields pushed afterwards would land behind it.
void fim(DescricaoRegistroSim &d, const QString &prefixo)
{
    d.elementos.push_back(elemento::competencia(prefixo + QStringLiteral("_COMPETENCIA")));
    d.elementos.push_back(elemento::gravado(texto(QStringLiteral("TPENVIO"))));
    d.elementos.push_back(elemento::governo());
}

} // namespace

DescricaoRegistroSim DescricaoBensBP980(LayoutBensSim layout)
{
    // Any layout other than Desde2015 takes the older branch throughout.
    const bool desde2015 = layout == LayoutBensSim::Desde2015;
    DescricaoRegistroSim d = patrimonio(QStringLiteral("980"), QStringLiteral("BP"),
                                        QStringLiteral("BENS MÓVEIS INCORPORADOS"), QStringLiteral("58/61"));
    const QString bp = QStringLiteral("BP");
    d.elementos = {texto(QStringLiteral("BP_REG_TOMBO")), bruto(QStringLiteral("BP_DATA_REFERENCIA")),
                   bruto(QStringLiteral("BP_DATA_REGISTRO")), texto(QStringLiteral("BP_DESCRICAO"))};
    // From 2015 the classification goes out in 15 characters, quoted.
    if (desde2015) {
        // The classification becomes two elements here: this one carries the staged column, the
        // next computes the text for the line from the same row. Both stay at the fifth field's
        // place, where the older layout has its single element.
        d.elementos.push_back(elemento::gravado(texto(QStringLiteral("BP_CLASSIFICACAO"))));
        d.elementos.push_back(elemento::linha(FormaLinhaSim::Texto,
                                              [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                                  return AlinhaTexto(15, QStringLiteral("0"),
                                                                     r.text(QStringLiteral("BP_CLASSIFICACAO")),
                                                                     QStringLiteral("F"));
                                              }));
    } else
        d.elementos.push_back(bruto(QStringLiteral("BP_CLASSIFICACAO")));
    d.elementos.push_back(bruto(QStringLiteral("BP_NATUREZA")));
    d.elementos.push_back(bruto(QStringLiteral("BP_EXERCICIO")));
    for (const QString &c : colunas(bp, {"_CODIGO_ORGAO", "_CODIGO_UNIDADE", "_CPF_RESPONSAVEL", "_FORMA_INGRESSO",
                                         "_TIPO_RELACAO", "_EXP_NOMEACAO"}))
        d.elementos.push_back(texto(c));
    d.elementos.push_back(valor(QStringLiteral("BP_VALOR_BEM")));
    if (desde2015) {
        // Eleven further fields, placed between the asset's value and the common tail; the older
        // layout passes from the value straight to the tail.
        d.elementos.push_back(valor(QStringLiteral("BP_VALOR_RESIDUAL")));
        d.elementos.push_back(valor(QStringLiteral("BP_VALOR_DEPRECIAVEL")));
        d.elementos.push_back(bruto(QStringLiteral("BP_VIDA_UTIL")));
        for (const QString &c : colunas(bp, {"_ENDERECO", "_DISTRITO", "_LATITUDE", "_LONGITUDE", "_MATRICULA_REG",
                                             "_ZONA", "_MUNICIPIO_CARTORIO"}))
            d.elementos.push_back(texto(c));
        d.elementos.push_back(valor(QStringLiteral("BP_AREA")));
        // The send type filter belongs to this layout only; the older one leaves the reading
        // condition as the frame returned it.
        d.condicaoLeitura = soEnvioMensal;
    }
    fim(d, bp);
    return d;
}

DescricaoRegistroSim DescricaoReavaliacaoRB982()
{
    DescricaoRegistroSim d = patrimonio(QStringLiteral("982"), QStringLiteral("RB"),
                                        QStringLiteral("AJUSTE / REAVALIAÇÃO PATRIMONIAL"), QStringLiteral("59/61"));
    // The revaluation date comes before the reference date, whereas kind 980 opens its dates with
    // the reference date.
    d.elementos = {texto(QStringLiteral("RB_REG_TOMBO")), bruto(QStringLiteral("RB_DATA_REAVALIACAO")),
                   bruto(QStringLiteral("RB_DATA_REFERENCIA")), bruto(QStringLiteral("RB_EXERCICIO"))};
    for (const QString &c : colunas(QStringLiteral("RB"), {"_CODIGO_ORGAO", "_CODIGO_UNIDADE", "_CPF_RESPONSAVEL",
                                                           "_FORMA_INGRESSO", "_TIPO_RELACAO", "_EXP_NOMEACAO"}))
        d.elementos.push_back(texto(c));
    // RB_VIDA_UTIL is read as text although BP_VIDA_UTIL is read raw, so the two lists can't be
    // merged by swapping the prefix.
    elemento::acrescenta(d.elementos, {bruto(QStringLiteral("RB_SITUACAO")), valor(QStringLiteral("RB_VALOR_BEM")),
                                       texto(QStringLiteral("RB_MOTIVO")), valor(QStringLiteral("RB_VALOR_RESIDUAL")),
                                       valor(QStringLiteral("RB_VALOR_DEPRECIAVEL")),
                                       texto(QStringLiteral("RB_VIDA_UTIL"))});
    fim(d, QStringLiteral("RB"));
    return d;
}

// Ten fields before the tail, none of them an amount. The six organ to appointment columns repeat
// those of 980 and 982 under the prefix BO, and the send type filter applies whatever the year.
DescricaoRegistroSim DescricaoBensUnidadeBO981()
{
    DescricaoRegistroSim d = patrimonio(QStringLiteral("981"), QStringLiteral("BO"),
                                        QStringLiteral("BENS POR UNIDADES ORÇAMENTÁRIAS"), QStringLiteral("59/61"));
    d.elementos = {texto(QStringLiteral("BO_REG_TOMBO")), bruto(QStringLiteral("BO_DATA_DISPONIBIL")),
                   bruto(QStringLiteral("BO_DATA_REFERENCIA")), bruto(QStringLiteral("BO_EXERCICIO"))};
    for (const QString &c : colunas(QStringLiteral("BO"), {"_CODIGO_ORGAO", "_CODIGO_UNIDADE", "_CPF_RESPONSAVEL",
                                                           "_FORMA_INGRESSO", "_TIPO_RELACAO", "_EXP_NOMEACAO"}))
        d.elementos.push_back(texto(c));
    d.condicaoLeitura = soEnvioMensal;
    fim(d, QStringLiteral("BO"));
    return d;
}

DescricaoRegistroSim DescricaoBensEmpenhoBN983()
{
    // The step's texts stay those of the writer before it.
    DescricaoRegistroSim d = patrimonio(QStringLiteral("983"), QStringLiteral("BN"), QString(), QString());
    // Only the organ and unit of the usual six columns exist here, so they are written out in
    // place, between the exercise and the commitment's date.
    d.elementos = {texto(QStringLiteral("BN_REG_TOMBO")),    bruto(QStringLiteral("BN_EXERCICIO")),
                   texto(QStringLiteral("BN_CODIGO_ORGAO")), texto(QStringLiteral("BN_CODIGO_UNIDADE")),
                   bruto(QStringLiteral("BN_DATA_EMPENHO")), texto(QStringLiteral("BN_NOTA_EMPENHO")),
                   bruto(QStringLiteral("BN_DATA_REFERENCIA"))};
    d.condicaoLeitura = soEnvioMensal;
    fim(d, QStringLiteral("BN"));
    return d;
}

// Gives the block's buttons in order, or none when the flag is off. The year is compared as text,
// which matches numeric order only for four digits: "2014" gives B980, B981, B983, and "2015"
// gives BP2015, RB2015, B981, B983.
QStringList BotoesPatrimonioSim(const QString &anoCompetencia, bool patrimonio)
{
    if (!patrimonio)
        return {};
    QStringList r;
    if (anoCompetencia < QLatin1String("2015"))
        r << QStringLiteral("B980");
    else
        r << QStringLiteral("BP2015") << QStringLiteral("RB2015");
    // Common to both periods. B983 sets no step texts of its own, so in this order the ones it
    // leaves standing are those of B981.
    r << QStringLiteral("B981") << QStringLiteral("B983");
    return r;
}

// The button alone fixes the layout; the competence's year is not checked here, so the choice made
// in BotoesPatrimonioSim is what keeps layout and year in step.
void B980Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoBensBP980(LayoutBensSim::Ate2014), ctx, db);
}

void BP2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoBensBP980(LayoutBensSim::Desde2015), ctx, db);
}

void RB2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoReavaliacaoRB982(), ctx, db);
}

void B981Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoBensUnidadeBO981(), ctx, db);
}

void B983Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoBensEmpenhoBN983(), ctx, db);
}

// Registers all five handlers whatever the year. The names must equal those BotoesPatrimonioSim
// returns, so a renamed button has to change in both places.
void RegistraEscritoresPatrimonio(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("B980"), B980Click);
    registro.registra(QStringLiteral("BP2015"), BP2015Click);
    registro.registra(QStringLiteral("RB2015"), RB2015Click);
    registro.registra(QStringLiteral("B981"), B981Click);
    registro.registra(QStringLiteral("B983"), B983Click);
}
