/*
 * Two kinds of record are built here from the CONVENIOS table: the transfers of kind 807 and the
 * signed agreements of kind 802. Each is a DescricaoRegistroSim whose lambdas give the source
 * query, the value of every column and the wording of a refusal, and ExecutaRegistroSim runs it
 * when the matching click function is called. Both kinds concern a prefeitura alone, which the
 * query, the read-back and the final step each check for themselves. The Historico functions
 * describe the same lines again, taken from the columns already stored in SIM_TF807 and SIM_CF802.
 */
#include "TransferenciasSim.h"

#include "sim/blocks/receita/RegrasReceitaSim.h"
#include "sim/core/ContaBancariaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"

namespace {

// Decodes as Latin-1, so it suits plain ASCII names only. Accented texts go through
// QStringLiteral, because the two UTF-8 bytes of an "ê" would come out of here as two wrong
// characters.
QString c(const char *nome) { return QString::fromLatin1(nome); }

bool prefeitura(const SimContexto &ctx) { return ctx.TipoEntidadeSim == 1; }

// The comparison is with the exact text "4"; a null, empty or differently written type counts as
// not being type 4.
bool tipo4(const RegistroSim &r) { return r.campo(c("CONTIPO")) == QLatin1String("4"); }

// Gives the rule for one part of the bank account: 0 is the bank, 1 the agency and any other
// number the account. The rule looks the account up again at each call, so the three columns of a
// row make three lookups from the same CONCONTA.
RegraElementoSim conta(int campo)
{
    return [campo](ExecucaoRegistroSim &e, const RegistroSim &r) {
        const ContaBancariaSim conta = ContaDaReceitaSim(e, r.valorCampo(c("CONCONTA")), false);
        return QVariant(campo == 0 ? conta.banco : campo == 1 ? conta.agencia : conta.conta);
    };
}

// Dates and values of an agreement of type 4; 0 for the others.
ElementoSim dataDoConvenio(const char *coluna, const char *campo)
{
    // The rule keeps the pointer, not a copy of the name, and runs long after this function has
    // returned. Pass string literals only, as the callers below do; the buffer of a temporary
    // would be gone by then.
    ElementoSim e = elemento::numero(c(coluna), [campo](ExecucaoRegistroSim &, const RegistroSim &r) {
        // The type decides, not the date: an agreement of type 3 with CONDATA filled still stores
        // 0, even though that same date may be what brought it into the month's query.
        return QVariant(tipo4(r) ? DataInteiraSim(r.valorCampo(c(campo))) : 0);
    });
    return elemento::gravado(e);
}
ElementoSim valorDoConvenio(const char *coluna, const char *campo)
{
    // Both branches have to be Currency, so that the column receives a money value in either case;
    // a type 3 agreement with a CONREPASSE of 5000.00 stores zero.
    return elemento::gravado(elemento::valor(c(coluna), [campo](ExecucaoRegistroSim &, const RegistroSim &r) {
        return QVariant::fromValue(tipo4(r) ? Currency::fromVariant(r.valorCampo(c(campo))) : Currency());
    }));
}

DescricaoRegistroSim descricaoTF807()
{
    DescricaoRegistroSim d;
    d.arquivo = {c("807"), c("TF"), c("OUT"), c("TRANFERENCIAS"), c("B"), c("23")};
    d.titulo = QStringLiteral("Transferencias federais e estaduais");
    d.passo = c("8/57");
    d.tabela = c("SIM_TF807");
    d.colunaCompetencia = c("TF_COMPETENCIA");
    d.destino = DestinoArquivoSim::Saida;
    // An undated agreement takes the date of the earliest receipt of its
    // receipt number; one already dated keeps its own.
    d.aoIniciar = [](ExecucaoRegistroSim &e) {
        // The query below selects by the month of CONDATA, so the dates must be filled before it
        // runs or these agreements would be missed. For example, an undated agreement with
        // receipts on 5 and 20 March is dated 5 March and enters March. The update reaches every
        // undated agreement in the table, not just the month's, and it changes CONVENIOS itself,
        // so later runs find the date in place. Without a dated receipt the agreement stays
        // undated.
        if (prefeitura(e.contexto()))
            e.altera(QStringLiteral(
                "UPDATE CONVENIOS C SET C.CONDATA = (SELECT MIN(R.REODATARECEITA) FROM RECEITA_ORC R "
                "WHERE R.REOTALAO = C.CONTALAO) WHERE C.CONDATA IS NULL AND "
                "EXISTS (SELECT 1 FROM RECEITA_ORC R WHERE R.REOTALAO = C.CONTALAO AND R.REODATARECEITA IS NOT NULL)"));
    };
    // An agreement enters by its signing month or by the month of its first transfer. Signed on 10
    // March with a first transfer on 5 April, it is sent in both competences; with both dates in
    // March it comes once, since a single OR selects the row. The left joins keep agreements that
    // have no person or budget line. For another entity the parameter is 0 and no row comes back.
    d.origem = [](const SimContexto &ctx) {
        return ConsultaSim{
            QStringLiteral("SELECT C.*, P.PESNOME, O.ORCNATUREZARECEITA FROM CONVENIOS C "
                           "LEFT JOIN PESSOA P ON P.PESCOD = C.CONPESSOA "
                           "LEFT JOIN ORCAMENTORECEITA O ON O.ORCCOD = C.CONORCCOD WHERE CAST(:PREFEITURA AS INTEGER) = 1 AND "
                           "((EXTRACT(MONTH FROM C.CONDATA) = :MES AND EXTRACT(YEAR FROM C.CONDATA) = :ANO) OR "
                           "(EXTRACT(MONTH FROM C.CONPRIMEIRATRANSF) = :MES AND "
                           "EXTRACT(YEAR FROM C.CONPRIMEIRATRANSF) = :ANO)) ORDER BY C.CONCOD"),
            {{c("PREFEITURA"), prefeitura(ctx) ? 1 : 0},
             {c("MES"), ctx.mesCompetencia().toInt()},
             {c("ANO"), ctx.anoCompetencia().toInt()}}};
    };
    d.elementos = elemento::cabecalho(c("TF"), c("807"));
    elemento::acrescenta(
        d.elementos,
        {elemento::gravado(elemento::texto(c("TF_COD_TRANSFERENCIA"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                               return QVariant(CompletaComZeros(c("000000000000000"),
                                                                                r.campo(c("CONNUMERO"))));
                                           })),
         elemento::gravado(elemento::numero(c("TF_DATA_REFERENCIA"),
                                            [](ExecucaoRegistroSim &e, const RegistroSim &) {
                                                const SimContexto &ctx = e.contexto();
                                                // The two texts are joined, not added: "2013" and
                                                // "03" give 201303. The month therefore needs its
                                                // leading zero, as "3" would give 20133. It is the
                                                // competence being run, not a date of the agreement.
                                                return QVariant((ctx.anoCompetencia() + ctx.mesCompetencia()).toInt());
                                            })),
         elemento::gravado(elemento::texto(c("TF_RUBRICA"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                               // Stored whole: a longer classification is refused.
                                               return QVariant(r.origem()->isNull(c("CONCLASSIFICACAO"))
                                                                   ? r.campo(c("ORCNATUREZARECEITA"))
                                                                   : r.campo(c("CONCLASSIFICACAO")));
                                           })),
         elemento::gravado(elemento::texto(c("TF_FUNCAO"), c("CONFUNCAO"))),
         elemento::gravado(elemento::texto(c("TF_TIPO"), c("CONTIPO"))),
         elemento::gravado(elemento::texto(c("TF_NOME_CEDENTE"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                               const QString nome = r.campo(c("PESNOME"));
                                               // An empty name covers both an agreement without a
                                               // person and a person without a name; the agency
                                               // text typed on the agreement then takes its place.
                                               return QVariant(nome.isEmpty() ? r.campo(c("CONORGAO")) : nome);
                                           })),
         elemento::gravado(elemento::texto(c("TF_OBJETO"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                               return QVariant(RemoveCaracteresInvalidos(r.campo(c("CONDESCRICAO"))));
                                           })),
         elemento::gravado(elemento::texto(c("TF_BANCO"), conta(0))),
         elemento::gravado(elemento::texto(c("TF_AGENCIA"), conta(1))),
         elemento::gravado(elemento::texto(c("TF_CONTA"), conta(2))),
         dataDoConvenio("TF_DATA_CELEBRACAO", "CONDATA"), dataDoConvenio("TF_DATA_INICIO_VIGENCIA", "CONINICIO"),
         dataDoConvenio("TF_DATA_FIM_VIGENCIA", "CONFINAL"), valorDoConvenio("TF_VALOR_CONVENIO", "CONREPASSE"),
         valorDoConvenio("TF_VALOR_CONTRAPARTIDA", "CONCONTRAPARTIDA"), elemento::competencia(c("TF_COMPETENCIA")),
         elemento::envio()});
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        // The message carries the number as typed on the agreement, not the zero-filled code
        // stored in TF_COD_TRANSFERENCIA, so search CONVENIOS with it.
        const QString numero = origem.text(c("CONNUMERO"));
        // A duplicate key is an error here, while the 802 kind only warns about it. Other refusals
        // show the database's message unchanged.
        return AchadoSim{OcorrenciaErro, QStringLiteral("807-Transferências"), QStringLiteral("Transferências"),
                         QString(),
                         ClassificaRecusaSim(mensagem) == RecusaSim::ChavePrimaria ? c("Registro Duplicado") : mensagem,
                         numero, numero, std::nullopt};
    };
    d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &linha) {
        LinhaTransferenciasSim(r, linha);
    };
    // Only a prefeitura sends agreements: another entity reads nothing back.
    d.retemArquivo = [](ExecucaoRegistroSim &e) { return !prefeitura(e.contexto()); };
    // The list of lines belongs to the context and not to this description, so whatever it holds
    // at the end of another entity's run is dropped here.
    d.aoFinal = [](ExecucaoRegistroSim &e) {
        if (!prefeitura(e.contexto()))
            e.contexto().LinhasArquivoSim.clear();
    };
    return d;
}

// The agreements signed in the competence's month (any year: the database
// holds one exercise), of a prefeitura, with their agency and account.
DescricaoRegistroSim descricaoCF802()
{
    DescricaoRegistroSim d;
    d.arquivo = {c("802"), c("CF"), c("OUT"), c("CONVENIOS FIRMADOS"), c("B"), c("23")};
    d.titulo = QStringLiteral("Convênios Firmados");
    d.passo = c("8/57");
    d.tabela = c("SIM_CF802");
    d.colunaCompetencia = c("CF_COMPETENCIA");
    d.destino = DestinoArquivoSim::Saida;
    d.contadorInicial = 0;
    d.contadorLeitura = 100;
    d.origem = [](const SimContexto &ctx) {
        // CONVENIOS and CONTA both have a CONNUMERO: the agreement's number and the account's. The
        // alias keeps them apart, since C.* already brings the first under its own name. A null
        // CONDATA matches no month, and nothing here fills it in, so an undated agreement is left
        // out until the 807 kind has dated it.
        return ConsultaSim{QStringLiteral("SELECT C.*, A.AGENUMERO, A.AGEDV, T.CONNUMERO AS NUMERO_CONTA, "
                                          "T.CONDV AS DV_CONTA FROM CONVENIOS C "
                                          "LEFT JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA "
                                          "LEFT JOIN CONTA T ON T.CONCOD = C.CONCONTA "
                                          "WHERE CAST(:PREFEITURA AS INTEGER) = 1 AND "
                                          "EXTRACT(MONTH FROM C.CONDATA) = :MES ORDER BY C.CONCOD"),
                           {{c("PREFEITURA"), prefeitura(ctx) ? 1 : 0}, {c("MES"), ctx.mesCompetencia().toInt()}}};
    };
    // The agreement's bank, its agency and its account, zero-filled; nothing found gives the zeros alone.
    const auto conta = [](int campo) {
        return [campo](ExecucaoRegistroSim &, const RegistroSim &r) {
            // Inside this function the name hides the file-level rule of the same name. This one
            // uses the agency and account joined by the query, whereas the other looks them up
            // through ContaDaReceitaSim.
            const ContaBancariaSim conta =
                ContaBancariaSimDe(r.valorCampo(c("CONBANCO")), r.valorCampo(c("AGENUMERO")), r.valorCampo(c("AGEDV")),
                                   r.valorCampo(c("NUMERO_CONTA")), r.valorCampo(c("DV_CONTA")));
            return QVariant(campo == 0 ? conta.banco : campo == 1 ? conta.agencia : conta.conta);
        };
    };
    // Trimming is asked for through the line's form only; the rule's value is not altered here.
    const auto aparado = [](const char *coluna, RegraElementoSim regra) {
        ElementoSim e = elemento::texto(c(coluna), std::move(regra));
        e.forma = FormaLinhaSim::TextoAparado;
        return e;
    };
    const auto campo = [](const char *nome) {
        return [nome](ExecucaoRegistroSim &, const RegistroSim &r) { return QVariant(r.campo(c(nome))); };
    };
    // The sequence is the agreement's own code, not a counter of lines: the month's first
    // agreement may carry 57 and the next 60.
    ElementoSim sequencia = elemento::texto(c("CF_SEQ_CONVENIO"), c("CONCOD"));
    sequencia.forma = FormaLinhaSim::BrutoAparado;
    d.elementos = elemento::cabecalho(c("CF"), c("802"));
    // HistoricoConveniosCF802 lists these columns in the same order, from the signing date to the
    // agreement's value, with the counterpart value before the bank. Move a column in both places
    // or in neither.
    elemento::acrescenta(
        d.elementos,
        {elemento::data(c("CF_DATA_CELEBRACAO"), c("CONDATA")), sequencia, elemento::anoMes(c("CF_DATA_REFERENCIA")),
         aparado("CF_NOME_CEDENTE", campo("CONORGAO")), aparado("CF_NUMERO_ORIGINAL", campo("CONNUMERO")),
         aparado("CF_OBJETO",
                 [](ExecucaoRegistroSim &, const RegistroSim &r) {
                     return QVariant(RemoveCaracteresInvalidos(r.campo(c("CONDESCRICAO"))));
                 }),
         elemento::data(c("CF_DATA_INICIO_VIGENCIA"), c("CONINICIO")),
         elemento::data(c("CF_DATA_FIM_VIGENCIA"), c("CONFINAL")),
         elemento::valor(c("CF_VALOR_CONTRAPARTIDA"), c("CONCONTRAPARTIDA")),
         elemento::texto(c("CF_BANCO"), conta(0)), elemento::texto(c("CF_AGENCIA"), conta(1)),
         elemento::texto(c("CF_CONTA"), conta(2)),
         elemento::valor(c("CF_VALOR_CONVENIO"), c("CONREPASSE")), elemento::competencia(c("CF_COMPETENCIA"))});
    // A refused agreement is named by its number; one already stored is a warning.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &,
                           const QString &mensagem, int) -> std::optional<AchadoSim> {
        const QString numero = origem.text(c("CONNUMERO"));
        // A primary key refusal means a row with the same key is already in SIM_CF802, so it gets
        // a fixed text and the milder level; anything else keeps the database's message as an
        // error.
        const bool primaria = ClassificaRecusaSim(mensagem) == RecusaSim::ChavePrimaria;
        return AchadoSim{primaria ? OcorrenciaAviso : OcorrenciaErro, QStringLiteral("803-Convênios"),
                         QStringLiteral("Convênios"), QString(),
                         primaria ? QStringLiteral("Registro já Existe no Banco") : mensagem, numero, numero,
                         std::nullopt};
    };
    // Only a prefeitura sends agreements: another entity reads nothing back.
    d.retemArquivo = [](ExecucaoRegistroSim &e) { return !prefeitura(e.contexto()); };
    d.aoFinal = [](ExecucaoRegistroSim &e) {
        if (!prefeitura(e.contexto()))
            e.contexto().LinhasArquivoSim.clear();
    };
    return d;
}

} // namespace

const DescricaoRegistroSim &RegistroConveniosCF802()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const DescricaoRegistroSim d = descricaoCF802();
    return d;
}

void CF802Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(RegistroConveniosCF802(), ctx, db); }

// Writes the line from the stored TF_ columns, not from CONVENIOS, so the file shows what the
// table holds. The order of the calls is the order of the fields.
void LinhaTransferenciasSim(const RegistroSim &r, LinhaRegistroSim &linha)
{
    const auto t = [&](const char *coluna) { return r.text(c(coluna)); };
    linha.texto(t("TF_COD_TRANSFERENCIA")).bruto(t("TF_DATA_REFERENCIA").trimmed());
    // The "000" is added to the line alone: a stored rubric of 17210000 goes out as 17210000000,
    // while TF_RUBRICA keeps the shorter text.
    linha.texto(t("TF_RUBRICA") + c("000")).texto(t("TF_FUNCAO").trimmed()).bruto(t("TF_TIPO").trimmed());
    linha.texto(t("TF_NOME_CEDENTE").trimmed()).texto(t("TF_OBJETO"));
    linha.texto(t("TF_BANCO")).texto(t("TF_AGENCIA")).texto(t("TF_CONTA"));
    // For an agreement that is not of type 4 these three hold the 0 stored by dataDoConvenio.
    linha.bruto(t("TF_DATA_CELEBRACAO")).bruto(t("TF_DATA_INICIO_VIGENCIA")).bruto(t("TF_DATA_FIM_VIGENCIA"));
    linha.valor(r.money(c("TF_VALOR_CONVENIO"))).valor(r.money(c("TF_VALOR_CONTRAPARTIDA")));
}

const DescricaoRegistroSim &RegistroTransferenciasTF807()
{
    static const DescricaoRegistroSim d = descricaoTF807();
    return d;
}

DescricaoRegistroSim HistoricoTransferenciasTF807()
{
    using F = FormaLinhaSim;
    // Starts from the shared 807 description, which is const and stays as it is; the rewritten one
    // is returned by value. The columns follow the order used in LinhaTransferenciasSim, so a
    // field moved there has to move here too.
    return ReescritaSim(RegistroTransferenciasTF807(), InicioLinhaSim::Municipio,
                        elemento::lidos({{"TF_COD_TRANSFERENCIA", F::Texto},
                                         {"TF_DATA_REFERENCIA", F::BrutoAparado},
                                         {"TF_RUBRICA", F::Texto},
                                         {"TF_FUNCAO", F::TextoAparado},
                                         {"TF_TIPO", F::BrutoAparado},
                                         {"TF_NOME_CEDENTE", F::TextoAparado},
                                         {"TF_OBJETO", F::Texto},
                                         {"TF_BANCO", F::Texto},
                                         {"TF_AGENCIA", F::Texto},
                                         {"TF_CONTA", F::Texto},
                                         {"TF_DATA_CELEBRACAO", F::Bruto},
                                         {"TF_DATA_INICIO_VIGENCIA", F::Bruto},
                                         {"TF_DATA_FIM_VIGENCIA", F::Bruto},
                                         {"TF_VALOR_CONVENIO", F::Valor},
                                         {"TF_VALOR_CONTRAPARTIDA", F::Valor}}));
}

DescricaoRegistroSim HistoricoConveniosCF802()
{
    using F = FormaLinhaSim;
    // Starts from an empty description rather than from RegistroConveniosCF802, so the query, the
    // refusal wording and the prefeitura checks of that one are not carried over; only the file,
    // the table and the competence column are given.
    DescricaoRegistroSim d;
    d.arquivo = {c("802"), c("CF"), c("OUT"), QStringLiteral("CONVÊNIOS FIRMADOS"), c("B"), c("23")};
    d.tabela = c("SIM_CF802");
    d.colunaCompetencia = c("CF_COMPETENCIA");
    return ReescritaSim(d, InicioLinhaSim::Municipio,
                        elemento::lidos({{"CF_DATA_CELEBRACAO", F::Bruto},
                                         {"CF_SEQ_CONVENIO", F::BrutoAparado},
                                         {"CF_DATA_REFERENCIA", F::Bruto},
                                         {"CF_NOME_CEDENTE", F::TextoAparado},
                                         {"CF_NUMERO_ORIGINAL", F::TextoAparado},
                                         {"CF_OBJETO", F::TextoAparado},
                                         {"CF_DATA_INICIO_VIGENCIA", F::Bruto},
                                         {"CF_DATA_FIM_VIGENCIA", F::Bruto},
                                         {"CF_VALOR_CONTRAPARTIDA", F::Valor},
                                         {"CF_BANCO", F::Texto},
                                         {"CF_AGENCIA", F::Texto},
                                         {"CF_CONTA", F::Texto},
                                         {"CF_VALOR_CONVENIO", F::Valor}}));
}

void TF2011Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(RegistroTransferenciasTF807(), ctx, db); }

// The texts are the names the writers are registered under, and the last argument limits the
// windows: CF802 belongs to the older one alone. The history descriptions are not registered here,
// as they have no click function in this code.
void RegistraEscritoresTransferencias(RegistroEscritoresSim &registro)
{
    // The same writer serves the older window from 2011.
    registro.registra(QStringLiteral("TF2011"), TF2011Click, JanelasSimTodas);
    // The agreements signed, sent by the older window in 2010.
    registro.registra(QStringLiteral("CF802"), CF802Click, JanelaSimAntiga);
}
