/*
 * Defines the consortium's procurement family and stages its commissions, their members and its
 * tenders. A table holds what differs between writers; DescricaoLicitacaoConsorcioSim joins a
 * table entry with a writer's own columns and refusal texts into a description, which then gets
 * its query and check and is run by ExecutaRegistroSim. Members and tenders take the manager's CPF
 * and the creation date from SIM_CL503, the table the commissions writer fills, so commissions
 * have to be staged first. That lookup works by the commission number as SequenciaComissaoSim pads
 * it, so all three writers must use that function.
 */
#include "LicitacoesConsorcioSim.h"

#include "platform/Database.h"
#include "sim/blocks/cadastro/CadastroComumSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"
#include "platform/Documents.h"

#include <algorithm>
#include <stdexcept>

namespace {

using cadastro::origemDe;
using R = RecusaFamiliaSim;

// A text element that stores null where its rule gives none.
ElementoSim anulavel(ElementoSim e)
{
    e.tipo = TipoElementoSim::Original;
    return e;
}

// The first characters of a staged column, in the line only.
ElementoSim primeirosDaColuna(const QString &coluna, int tamanho)
{
    // The text is read back from the staged record, not from the source, so this element has to
    // come after the one that fills the column. A cleaned justification of 300 characters is
    // stored whole and goes out in the line with its first 200.
    return elemento::linha(FormaLinhaSim::Texto, [coluna, tamanho](ExecucaoRegistroSim &, const RegistroSim &r) {
        return QVariant(r.text(coluna).left(tamanho));
    });
}

// The commission as first sent (any competence; ties by the table's key):
// its manager's CPF and creation date.
const QVariantList &comissaoEnviada(ExecucaoRegistroSim &e, const QString &sequencia)
{
    // SEQ must already be padded: the column holds "07", and a search for "7" finds nothing. The
    // order makes the earliest competence win, so a commission staged again later does not change
    // what members and tenders refer to. An empty list means the commission was never staged.
    return e.procura(QStringLiteral("SELECT FIRST 1 CL_CPF_GESTOR, CL_DATA_CRIACAO FROM SIM_CL503 "
                                    "WHERE CL_SEQ_COMISSAO = :SEQ "
                                    "ORDER BY CL_COMPETENCIA, GOVERNO, CL_SEQ_COMISSAO, CL_DATA_CRIACAO"),
                     {{QStringLiteral("SEQ"), sequencia}});
}

QString textoDe(const QVariantList &linha, int campo)
{
    // The empty test has to come first, since indexing an empty list is not allowed. A missing
    // commission and a null field both give an empty text.
    return linha.isEmpty() || linha[campo].isNull() ? QString() : linha[campo].toString();
}

// The month and year of a date column against the competence's.
QString noMes(const QString &coluna)
{
    // Each %1 is replaced by the same column, and the brackets let the condition be joined to
    // another with OR, as the tenders' query does. A row whose date is null matches no month.
    return QStringLiteral("(EXTRACT(MONTH FROM %1) = :MES AND EXTRACT(YEAR FROM %1) = :ANO)").arg(coluna);
}

platform::Params mesAno(const SimContexto &ctx)
{
    // Month and year go as integers because EXTRACT returns numbers: a competence month "03" is
    // bound as 3. The names must match the :MES and :ANO written by noMes, and one pair serves
    // however many times they appear.
    return {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}, {QStringLiteral("ANO"), ctx.anoCompetencia().toInt()}};
}

} // namespace

// Built on first use and kept for the whole run, so references into it stay valid. The last two
// values of an entry say what to do when the database refuses a row, first for a foreign key and
// then for the primary key: Achado reports it, Ignora drops it without a finding, and SemTeste,
// used for foreign keys only, treats it as any other database error. The true or false before the
// counter says whether the table has a send type.
const std::vector<MembroLicitacaoConsorcioSim> &FamiliaLicitacoesConsorcioSim()
{
    static const std::vector<MembroLicitacaoConsorcioSim> familia{
        {QStringLiteral("CLCONS"), QStringLiteral("503"), QStringLiteral("CL"), QStringLiteral("Comissões de Licitação"),
         QStringLiteral("19/57"), QStringLiteral("COMISSÕES DE LICITAÇÃO"), false, 1, R::SemTeste, R::Achado},
        {QStringLiteral("MCCONS"), QStringLiteral("504"), QStringLiteral("MC"), QStringLiteral("Comissões de Licitação"),
         QStringLiteral("20/57"), QStringLiteral("MEMBROS DA COMISSÕES DE LICITAÇÃO"), false, 100, R::Achado, R::Ignora},
        {QStringLiteral("LICONS"), QStringLiteral("501"), QStringLiteral("LI"),
         QStringLiteral("Processos Administrativos para aquisição de bens e Serviços"), QStringLiteral("21/57"),
         QStringLiteral("LICITAÇÃO"), true, 100, R::Achado, R::Ignora},
        {QStringLiteral("PECONS"), QStringLiteral("502"), QStringLiteral("PE"),
         QStringLiteral("Publicação e Editais de Licitação"), QStringLiteral("22/57"),
         QStringLiteral("Publicação e Editais de Licitação"), true, 100, R::Achado, R::Ignora},
        {QStringLiteral("LTCONS"), QStringLiteral("505"), QStringLiteral("LT"), QStringLiteral("Licitantes"),
         QStringLiteral("23/57"), QStringLiteral("LICITANTES"), true, 0, R::Achado, R::Ignora},
        // The items writer counts its stored items, not its source rows.
        {QStringLiteral("TLCONS"), QStringLiteral("506"), QStringLiteral("TL"), QStringLiteral("Itens das Licitações"),
         QStringLiteral("23/57"), QStringLiteral("Licitantes"), true, 0, R::Ignora, R::Ignora},
        // The appropriations writer tells its two references apart by constraint name.
        {QStringLiteral("DLCONS"), QStringLiteral("507"), QStringLiteral("DL"),
         QStringLiteral("Doatações Utilizadas em Licitações"), QStringLiteral("24/57"),
         QStringLiteral("Doatações Utilizadas em Licitações"), true, 100, R::Achado, R::Ignora},
        {QStringLiteral("COCONS"), QStringLiteral("511"), QStringLiteral("CO"), QStringLiteral("Contratos"),
         QStringLiteral("24/57"), QStringLiteral("Contratos"), true, 100, R::SemTeste, R::Ignora},
        {QStringLiteral("CTCONS"), QStringLiteral("513"), QStringLiteral("CT"), QStringLiteral("Contratados"),
         QStringLiteral("25/57"), QStringLiteral("Contratados"), false, 100, R::Achado, R::Ignora},
    };
    return familia;
}

const MembroLicitacaoConsorcioSim &MembroLicitacaoConsorcioDe(const QString &botao)
{
    for (const MembroLicitacaoConsorcioSim &m : FamiliaLicitacoesConsorcioSim())
        if (m.botao == botao)
            return m;
    // An unknown name is a programming error, so it throws rather than returning an empty entry
    // that would lead to a table called just "SIM_".
    throw std::invalid_argument("consortium procurement writer unknown: " + botao.toStdString());
}

// Builds the part of a description that the whole family shares. The caller passes only its own
// columns and refusal texts, and afterwards sets origem and, where needed, verifica and the hooks.
// Columns are laid down in a fixed order: header, the writer's own, competence, reference month,
// governo and, last, the send type.
DescricaoRegistroSim DescricaoLicitacaoConsorcioSim(const QString &botao, std::vector<ElementoSim> elementos,
                                                    RecusaLicitacaoConsorcioSim recusa)
{
    const MembroLicitacaoConsorcioSim &m = MembroLicitacaoConsorcioDe(botao);
    DescricaoRegistroSim d;
    d.arquivo = {m.codigo, m.prefixo, QStringLiteral("LCO"), m.nome, QStringLiteral("B"), QStringLiteral("23")};
    d.inicioLinha = InicioLinhaSim::CnpjEntidade;
    d.titulo = m.titulo;
    d.passo = m.passo;
    // Table and column names follow from prefix and code: CL and 503 give SIM_CL503,
    // CL_COMPETENCIA and CL_DATA_REFERENCIA. comissaoEnviada spells out the first two in its SQL,
    // so a change to this rule or to that entry must be made there too.
    d.tabela = QStringLiteral("SIM_") + m.prefixo + m.codigo;
    d.colunaCompetencia = m.prefixo + QStringLiteral("_COMPETENCIA");
    d.contadorInicial = m.contador;
    d.contadorLeitura = 100;
    // Restricts the reading back to rows marked "M", which is what keeps a tender stored with "N"
    // out of the file. Entries without a send type have no such column to filter on.
    if (m.envio)
        d.leituraEnvio = QStringLiteral("M");
    // The kind's own send-type rule, when it has one, in place of "M".
    std::optional<ElementoSim> envio;
    if (m.envio)
        envio = elemento::envio();
    // A writer overrides the send type by including a TPENVIO element among its own; LICONS does
    // so. It is found by column name, so its place in the list does not matter.
    const auto proprio = std::find_if(elementos.begin(), elementos.end(),
                                      [](const ElementoSim &e) { return e.coluna == QLatin1String("TPENVIO"); });
    if (proprio != elementos.end()) {
        // The element is moved out before the erase, which invalidates the iterator. Leaving it in
        // the list would put the column into the record twice, as it is added again at the end.
        envio = std::move(*proprio);
        elementos.erase(proprio);
    }
    // The header has to open the list, and the writer's own elements keep the order in which they
    // were given, which matters for those that read a column staged before them.
    d.elementos = elemento::cabecalho(m.prefixo, m.codigo);
    elemento::acrescenta(d.elementos, std::move(elementos));
    // No governo (null, not the column's default): every governo's clearing
    // of the month takes the consortium's rows.
    elemento::acrescenta(d.elementos, {elemento::competencia(d.colunaCompetencia),
                                       elemento::anoMes(m.prefixo + QStringLiteral("_DATA_REFERENCIA")),
                                       elemento::gravado(elemento::fixo(QStringLiteral("GOVERNO"), QVariant()))});
    // Empty for the entries without a send type (CLCONS, MCCONS and CTCONS), unless the writer
    // passed its own element.
    if (envio)
        d.elementos.push_back(std::move(*envio));
    // The closure outlives this call, so it takes a copy of the entry and moves the refusal texts
    // in; recusa is empty from here on. It returns a finding to log, or nothing when the refusal
    // is to be passed over.
    d.recusaDetalhada = [m, recusa = std::move(recusa)](ExecucaoRegistroSim &, const platform::Query &o,
                                                       const ColunasSim &c, const QString &textoBanco,
                                                       int) -> std::optional<AchadoSim> {
        // The kind of refusal is recognised from the database's message alone.
        RecusaSim classe = ClassificaRecusaSim(textoBanco);
        // For CLCONS and COCONS a foreign key refusal becomes an ordinary error and is logged with
        // the database's own text. This is why the commissions writer can leave its
        // missing-reference texts empty.
        if (classe == RecusaSim::ChaveEstrangeira && m.estrangeira == R::SemTeste)
            classe = RecusaSim::Outra;
        std::pair<QString, QString> ocorrencias;
        switch (classe) {
        case RecusaSim::ChaveEstrangeira:
            // Returns before the occurrence function is called, so an entry marked Ignora needs no
            // usable texts for this case.
            if (m.estrangeira == R::Ignora)
                return std::nullopt;
            ocorrencias = recusa.ocorrenciasEstrangeira(o, c);
            return AchadoSim{OcorrenciaErro, recusa.tabela, recusa.relacaoEstrangeira, QString(),
                             recusa.textoEstrangeira, ocorrencias.first, ocorrencias.second, {}};
        case RecusaSim::ChavePrimaria:
            // CLCONS is the one entry that reports a repeated key, and as a warning, not an error.
            // For the others a row already stored passes without a finding.
            if (m.primaria != R::Achado)
                return std::nullopt;
            ocorrencias = recusa.ocorrenciasOutra(o, c);
            return AchadoSim{OcorrenciaAviso, recusa.tabela, recusa.relacaoOutra, QString(),
                             QStringLiteral("Registro já Existe no Banco"), ocorrencias.first, ocorrencias.second, {}};
        case RecusaSim::Outra:
            break;
        }
        // Reached by every refusal that is neither kind of key, and by foreign keys under
        // SemTeste. The raw message is kept because there is no prepared text for these.
        ocorrencias = recusa.ocorrenciasOutra(o, c);
        return AchadoSim{OcorrenciaErro, recusa.tabela, recusa.relacaoOutra, QString(), textoBanco,
                         ocorrencias.first, ocorrencias.second, {}};
    };
    d.destino = DestinoArquivoSim::Saida;
    return d;
}

// Pads a commission code to two digits: "7" gives "07" and "12" stays "12". A code that is not a
// number, or is empty, comes back unchanged. Apply it once, to the source code: "07" still reads
// as 7 and would become "007", which no lookup in SIM_CL503 would match.
QString SequenciaComissaoSim(const QString &codigo)
{
    bool numero = false;
    const int n = codigo.toInt(&numero);
    return numero && n < 10 ? QStringLiteral("0") + codigo : codigo;
}

// Reduces the tender's modality to the kind of process. Any code not listed, an empty one
// included, gives "N", the public opening: "7" gives "I" while "1" gives "N". The result decides
// which half of the LI 501 columns is filled, so adding a code here also moves its tenders from
// the opening data to the justification texts.
QString ModalidadeProcessoSim(const QString &modalidade)
{
    static const QHash<QString, QString> processos{{QStringLiteral("0"), QStringLiteral("D")},
                                                   {QStringLiteral("7"), QStringLiteral("I")},
                                                   {QStringLiteral("8"), QStringLiteral("R")},
                                                   {QStringLiteral("P"), QStringLiteral("P")},
                                                   {QStringLiteral("10"), QStringLiteral("D")},
                                                   {QStringLiteral("C"), QStringLiteral("D")}};
    return processos.value(modalidade, QStringLiteral("N"));
}

// --- CL 503 ------------------------------------------------------------------

DescricaoRegistroSim DescricaoComissoesConsorcio(const PerfilSim &perfil)
{
    // Both refusal cases name the commission by its source code, before padding.
    const auto colcod = [](const platform::Query &o, const ColunasSim &) {
        return std::pair{o.text(QStringLiteral("COLCOD")), o.text(QStringLiteral("COLCOD"))};
    };
    DescricaoRegistroSim d = DescricaoLicitacaoConsorcioSim(
        QStringLiteral("CLCONS"),
        {elemento::texto(QStringLiteral("CL_CPF_GESTOR"), QStringLiteral("GESCPF")),
         elemento::data(QStringLiteral("CL_DATA_CRIACAO"), QStringLiteral("COLCRIACAO")),
         elemento::texto(QStringLiteral("CL_SEQ_COMISSAO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // Padded here so that the stored number is the one comissaoEnviada
                             // searches for.
                             return QVariant(SequenciaComissaoSim(origemDe(r).text(QStringLiteral("COLCOD"))));
                         }),
         elemento::texto(QStringLiteral("CL_PORTARIA_CRIA"), QStringLiteral("COLPORTARIACRIACAO")),
         elemento::texto(QStringLiteral("CL_TIPO"), QStringLiteral("COLTIPO")),
         elemento::data(QStringLiteral("CL_DATA_EXTINCAO"), QStringLiteral("COLEXTINCAO")),
         elemento::texto(QStringLiteral("CL_PORTARIA_EXTINGUE"), QStringLiteral("COLPORTARIAEXTINCAO"))},
        {QStringLiteral("503-C. Licitação"), QString(), QString(), QStringLiteral("C. Licitação"), colcod, colcod});
    // Commissions created in the competence's month and year, once per manager
    // of their managing unit.
    d.origem = [](const SimContexto &ctx) {
        // The inner join gives one row per manager: a commission whose unit has two managers comes
        // twice, with different CPFs, and one whose unit has none does not come at all. Only the
        // creation date is tested, so a commission that is merely closed in the month is not read.
        return ConsultaSim{QStringLiteral("SELECT C.*, G.GESCPF FROM COMISSAOLICITACAO C "
                                          "JOIN GESTOR G ON G.GESUNIDADEGESTORA = C.COLGESTOR WHERE ")
                               + noMes(QStringLiteral("C.COLCRIACAO"))
                               + QStringLiteral(" ORDER BY C.COLCOD, G.GESCPF, G.GESINICIO"),
                           mesAno(ctx)};
    };
    // The per-governo window refuses a commission code above 99.
    const bool porGoverno = perfil.porGoverno;
    d.verifica = [porGoverno](ExecucaoRegistroSim &e, RegistroSim &r) {
        // Code 99 passes and 100 stops. The older window has no such limit and stages 100 as it
        // is, with three digits.
        if (porGoverno && origemDe(r).integer(QStringLiteral("COLCOD")) >= 100)
            e.para(QStringLiteral("Código da comissão de licitação deve ser menor ou igual a 99"));
        return true;
    };
    return d;
}

// --- MC 504 ------------------------------------------------------------------

DescricaoRegistroSim DescricaoMembrosComissaoConsorcio(const PerfilSim &)
{
    // Uses the same padding as the commissions writer, so that the member's number matches
    // CL_SEQ_COMISSAO.
    const auto sequencia = [](const platform::Query &o) {
        return SequenciaComissaoSim(o.text(QStringLiteral("CLMCOMISSAOLICITACAO")));
    };
    RecusaLicitacaoConsorcioSim recusa{
        QStringLiteral("504-Membros"),
        QStringLiteral("C. Licitação"),
        QStringLiteral("Registro detalhe não localizado na Tabela Comisaão"),
        QStringLiteral("504-Membros"),
        [sequencia](const platform::Query &o, const ColunasSim &) {
            // For a missing commission the finding shows commission and member together, such as
            // "07 - " followed by the CPF, and then the commission number alone.
            return std::pair{sequencia(o) + QStringLiteral(" - ") + o.text(QStringLiteral("PESCPF")), sequencia(o)};
        },
        [](const platform::Query &, const ColunasSim &c) {
            // Other errors are identified by the CPF as staged, not by the source field.
            const QString cpf = TextoColunaSim(c, QStringLiteral("MC_CPF_MEMBRO"));
            return std::pair{cpf, cpf};
        }};
    DescricaoRegistroSim d = DescricaoLicitacaoConsorcioSim(
        QStringLiteral("MCCONS"),
        {elemento::texto(QStringLiteral("MC_CPF_GESTOR_COMISSAO"),
                         [sequencia](ExecucaoRegistroSim &e, const RegistroSim &r) {
                             // Stays empty when the commission was never staged. A foreign key
                             // refusal that follows is reported with the text prepared above.
                             return QVariant(textoDe(comissaoEnviada(e, sequencia(origemDe(r))), 0));
                         }),
         elemento::numero(QStringLiteral("MC_DATA_CRIACAO_COMISSAO"),
                          [sequencia](ExecucaoRegistroSim &e, const RegistroSim &r) {
                              // The date is copied as the integer already stored in SIM_CL503,
                              // with no conversion. A missing commission or a null date gives 0.
                              const QVariantList &c = comissaoEnviada(e, sequencia(origemDe(r)));
                              return QVariant(c.isEmpty() || c[1].isNull() ? 0 : c[1].toInt());
                          }),
         elemento::texto(QStringLiteral("MC_SEQ_COMISSAO"),
                         [sequencia](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(sequencia(origemDe(r)));
                         }),
         elemento::texto(QStringLiteral("MC_CPF_MEMBRO"), QStringLiteral("PESCPF")),
         elemento::texto(QStringLiteral("MC_NOME_MEMBRO"), QStringLiteral("PESNOME")),
         elemento::texto(QStringLiteral("MC_ENDERECO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             const platform::Query &o = origemDe(r);
                             // The city is cut to 30 characters before the state is added, so a
                             // long name cannot push the state out. Empty parts still leave their
                             // commas.
                             return QVariant(o.text(QStringLiteral("PESENDERECO")) + u',' + o.text(QStringLiteral("PESBAIRRO"))
                                             + QStringLiteral(",CEP") + o.text(QStringLiteral("PESCEP")) + u','
                                             + o.text(QStringLiteral("CIDADEDESC")).left(30) + u','
                                             + o.text(QStringLiteral("PESUF")));
                         }),
         // The stored phone's first 11 characters, punctuation included; the
         // entity's phone when it holds no digit.
         elemento::texto(QStringLiteral("MC_FONE"),
                         [](ExecucaoRegistroSim &e, const RegistroSim &r) {
                             // Digits decide only whether the phone is usable; the cut is made on
                             // the raw text. "(85)3222-1111" becomes "(85)3222-11", while "-"
                             // holds no digit and gives way to the entity's phone.
                             const QString fone = origemDe(r).text(QStringLiteral("PESTELEFONE"));
                             if (SoNumeros(fone).isEmpty())
                                 return QVariant(e.contexto().FoneEntidadeSim);
                             return QVariant(CompletaComZeros(QStringLiteral("00000000000"), fone.left(11)));
                         }),
         // Codes 4 and 5, compared as texts.
         elemento::texto(QStringLiteral("MC_TIPO_MEMBRO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // As texts, "4" and "5" fall between "3" and "6" and give "1". "10"
                             // sorts before "3" and gives "2", as does an empty type.
                             const QString tipo = origemDe(r).text(QStringLiteral("CLMTIPO"));
                             return QVariant(tipo > QLatin1String("3") && tipo < QLatin1String("6") ? QStringLiteral("1")
                                                                                                    : QStringLiteral("2"));
                         }),
         elemento::data(QStringLiteral("MC_DATA_ADM"), QStringLiteral("CLMADMISSAO")),
         elemento::data(QStringLiteral("MC_DATA_SAIDA"), QStringLiteral("CLMSAIDA"))},
        std::move(recusa));
    // Members admitted in the competence's month and year, with their person and city.
    d.origem = [](const SimContexto &ctx) {
        // The left joins keep a member whose person or city is missing, with those columns empty.
        // The month is tested on the admission date alone, so a member who only leaves in the
        // month is not read for it.
        return ConsultaSim{QStringLiteral("SELECT M.*, P.PESCPF, P.PESNOME, P.PESENDERECO, P.PESBAIRRO, P.PESCEP, P.PESUF, "
                                          "P.PESTELEFONE, CI.CIDADEDESC FROM COMISSAOLICITACAOMEMBRO M "
                                          "LEFT JOIN PESSOA P ON P.PESCOD = M.CLMPESSOA "
                                          "LEFT JOIN CIDADE CI ON CAST(CI.CIDADECOD AS VARCHAR(40)) = P.PESCIDADE WHERE ")
                               + noMes(QStringLiteral("M.CLMADMISSAO"))
                               + QStringLiteral(" ORDER BY M.CLMCOMISSAOLICITACAO, M.CLMPESSOA, M.CLMADMISSAO"),
                           mesAno(ctx)};
    };
    return d;
}

// --- LI 501 ------------------------------------------------------------------

namespace {

bool publica(const RegistroSim &r)
{
    // Reads the staged column, not the source modality, so LI_MODALIDADE_PROCESSO has to stand
    // before every element built with seAberta or textoSeNaoAberta. Placed later, those would find
    // it still unset and treat each tender as not public.
    return r.text(QStringLiteral("LI_MODALIDADE_PROCESSO")) == QLatin1String("N");
}

// A value of a tender with a public opening ("N"), the default otherwise.
RegraElementoSim seAberta(std::function<QVariant(const platform::Query &)> valor, QVariant padrao)
{
    // The source is read only for a public opening; for the rest padrao is stored whatever the
    // source holds.
    return [valor = std::move(valor), padrao](ExecucaoRegistroSim &, const RegistroSim &r) {
        return publica(r) ? valor(origemDe(r)) : padrao;
    };
}

// A text of the other processes, cleaned and cut; null for a public opening.
ElementoSim textoSeNaoAberta(const QString &coluna, const QString &campo, int tamanho)
{
    return anulavel(elemento::texto(coluna, [campo, tamanho](ExecucaoRegistroSim &, const RegistroSim &r) {
        // Cleaning comes before the cut, so the limit counts only characters that are really
        // stored. The null is a real null and not an empty text, which is what anulavel is for.
        return publica(r) ? QVariant() : QVariant(RemoveCaracteresInvalidos(origemDe(r).text(campo)).left(tamanho));
    }));
}

QString sequenciaDaLicitacao(const platform::Query &o)
{
    // The one place where a tender's commission code is padded; the CPF, the date and the sequence
    // columns all go through it and so agree with each other.
    return SequenciaComissaoSim(o.text(QStringLiteral("LICCOMISSAOLICITACAO")));
}

} // namespace

// Describes a tender as one of two halves, chosen by the kind of process. A public opening ("N")
// fills hour, opening date, modality, type and limit value; any other process gets fixed defaults
// there and fills the justification, supplier choice, legal basis and managing body. Unlike the
// detail writers, it stages tenders that are not sent as well.
DescricaoRegistroSim DescricaoLicitacoesConsorcio(const PerfilSim &)
{
    const auto comissaoENumero = [](const platform::Query &o, const ColunasSim &) {
        // Serves both refusal cases: the commission code, unpadded, and the tender number.
        return std::pair{o.text(QStringLiteral("LICCOMISSAOLICITACAO")), o.text(QStringLiteral("LICNUMERO"))};
    };
    using elemento::gravado;
    DescricaoRegistroSim d = DescricaoLicitacaoConsorcioSim(
        QStringLiteral("LICONS"),
        {elemento::data(QStringLiteral("LI_DATA_PROCESSO"), QStringLiteral("LICDATAAUTUACAO")),
         elemento::texto(QStringLiteral("LI_NUMERO"), QStringLiteral("LICNUMERO")),
         elemento::texto(QStringLiteral("LI_MODALIDADE_PROCESSO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // Decides between the two halves, and so has to stay ahead of the
                             // columns that depend on it.
                             return QVariant(ModalidadeProcessoSim(origemDe(r).text(QStringLiteral("LICMODALIDADE"))));
                         }),
         elemento::texto(QStringLiteral("LI_OBJETO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(RemoveCaracteresInvalidos(origemDe(r).text(QStringLiteral("LICOBJETO"))).left(512));
                         }),
         elemento::valor(QStringLiteral("LI_VALOR_ESTIMADO"), QStringLiteral("LICVALORORCADO")),
         elemento::texto(QStringLiteral("LI_CPF_RESP_PARECER_JURIDICO"), QStringLiteral("PARECER_CPF")),
         elemento::texto(QStringLiteral("LI_NOME_RESP_PARECER_JURIDICO"), cadastro::primeiros(QStringLiteral("PARECER_NOME"))),
         elemento::texto(QStringLiteral("LI_CPF_GESTOR_COMISSAO"),
                         [](ExecucaoRegistroSim &e, const RegistroSim &r) {
                             // Empty when the commission was never staged; verifica then logs the
                             // missing commission.
                             return QVariant(textoDe(comissaoEnviada(e, sequenciaDaLicitacao(origemDe(r))), 0));
                         }),
         elemento::numero(QStringLiteral("LI_DATA_CRIACAO_COMISSAO"),
                          [](ExecucaoRegistroSim &e, const RegistroSim &r) {
                              const QVariantList &c = comissaoEnviada(e, sequenciaDaLicitacao(origemDe(r)));
                              // Takes the stored integer, or 0 without a commission or a date, as
                              // the members writer does.
                              return QVariant(c.isEmpty() || c[1].isNull() ? 0 : c[1].toInt());
                          }),
         elemento::texto(QStringLiteral("LI_SEQ_COMISSAO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(sequenciaDaLicitacao(origemDe(r)));
                         }),
         elemento::texto(QStringLiteral("LI_CPF_RESPON_HOMOLOGACAO"), QStringLiteral("HOMOLOGA_CPF")),
         elemento::texto(QStringLiteral("LI_RESPON_HOMOLOGACAO"), cadastro::primeiros(QStringLiteral("HOMOLOGA_NOME"))),
         elemento::data(QStringLiteral("LI_DATA_HOMOLOGACAO"), QStringLiteral("LICDATA")),
         anulavel(elemento::texto(QStringLiteral("LI_HORA"), seAberta([](const platform::Query &o) {
             // Keeps hours and minutes: "14:30:00" gives "14:30".
             return QVariant(o.text(QStringLiteral("LICHORA")).left(5));
         }, QVariant()))),
         elemento::numero(QStringLiteral("LI_DATA_ABERTURA"), seAberta([](const platform::Query &o) {
             // 0 is the regular value for the other processes. For a public opening it means the
             // date is missing or unusable, and verifica logs it.
             return QVariant(DataInteiraSim(o.value(QStringLiteral("LICABERTURAPROP"))));
         }, 0)),
         elemento::texto(QStringLiteral("LI_MODALIDADE"), seAberta([](const platform::Query &o) {
             // Code "D" goes out as "7" and the rest unchanged, while a process without public
             // opening gets "9". "D" does reach this point, because ModalidadeProcessoSim does not
             // list it and so gives "N".
             const QString m = o.text(QStringLiteral("LICMODALIDADE"));
             return QVariant(m == QLatin1String("D") ? QStringLiteral("7") : m);
         }, QStringLiteral("9"))),
         elemento::texto(QStringLiteral("LI_TIPO"), seAberta([](const platform::Query &o) {
             // Type "0" is sent as "1"; the other processes get "9", as for the modality.
             const QString t = o.text(QStringLiteral("LICTIPO"));
             return QVariant(t == QLatin1String("0") ? QStringLiteral("1") : t);
         }, QStringLiteral("9"))),
         elemento::valor(QStringLiteral("LI_SUPERIOR_DESCLASIFICATORIO"), seAberta([](const platform::Query &o) {
             // Converted to Currency so that the amount keeps exact decimals; the default is a
             // Currency of zero and not a null.
             return QVariant::fromValue(Currency::fromVariant(o.value(QStringLiteral("LICVALORLIMITE"))));
         }, QVariant::fromValue(Currency()))),
         // Stored with up to 510 characters, sent with 200.
         gravado(textoSeNaoAberta(QStringLiteral("LI_JUSTIFICATIVA_PRECO"), QStringLiteral("LICJUSTPRECO"), 510)),
         primeirosDaColuna(QStringLiteral("LI_JUSTIFICATIVA_PRECO"), 200),
         gravado(textoSeNaoAberta(QStringLiteral("LI_ESCOLHA_FORNECEDOR"), QStringLiteral("LICMOTIVOFORNE"), 510)),
         primeirosDaColuna(QStringLiteral("LI_ESCOLHA_FORNECEDOR"), 200),
         gravado(textoSeNaoAberta(QStringLiteral("LI_FUNDAMENTACAO"), QStringLiteral("LICFUNDAMENTLEGAL"), 255)),
         primeirosDaColuna(QStringLiteral("LI_FUNDAMENTACAO"), 200),
         textoSeNaoAberta(QStringLiteral("LI_ORGAO_GERENCIADOR"), QStringLiteral("LICORGAOGEREN"), 255),
         // A tender that is not sent is stored with "N" and never read back.
         [] {
             // Built in a lambda called on the spot because the standard send-type element needs
             // its source and rule changed inside the list. DescricaoLicitacaoConsorcioSim finds
             // it by column name and uses it in place of its own.
             ElementoSim e = elemento::envio();
             e.fonte = FonteElementoSim::Regra;
             e.regra = [](ExecucaoRegistroSim &, const RegistroSim &r) {
                 return QVariant(origemDe(r).integer(QStringLiteral("LICPARTICIPASIM")) == 2 ? QStringLiteral("N")
                                                                                             : QStringLiteral("M"));
             };
             return e;
         }()},
        {QStringLiteral("501-Licitações"), QStringLiteral("Comissão"),
         QStringLiteral("Comissão não localizada para esta Licitação"), QStringLiteral("Licitações"), comissaoENumero,
         comissaoENumero});
    // A tender without a filing date is filed on its date, for good.
    d.aoIniciar = [](ExecucaoRegistroSim &e) {
        // The update has no month filter and covers the whole table. A tender with neither date
        // stays null and is logged by verifica as having an invalid filing date.
        e.altera(QStringLiteral("UPDATE LICITACAO SET LICDATAAUTUACAO = LICDATA WHERE LICDATAAUTUACAO IS NULL"));
    };
    // Tenders dated, or SIM-dated, in the competence's month and year, with
    // their commission, legal-opinion person (the commission's when the
    // tender names none) and ratifier.
    d.origem = [](const SimContexto &ctx) {
        // The commission is an inner join, so a tender whose commission does not exist is not
        // read, while a missing opinion giver or ratifier only leaves columns empty. The aliases
        // keep the two PESSOA rows apart. A tender dated in January and SIM-dated in March is read
        // in both months; if the key refuses it the second time, the family entry drops it without
        // a finding.
        return ConsultaSim{QStringLiteral("SELECT L.*, C.COLPARECJURIDICO, PJ.PESCOD AS PARECER_COD, "
                                          "PJ.PESCPF AS PARECER_CPF, PJ.PESNOME AS PARECER_NOME, "
                                          "PH.PESCPF AS HOMOLOGA_CPF, PH.PESNOME AS HOMOLOGA_NOME "
                                          "FROM LICITACAO L JOIN COMISSAOLICITACAO C ON L.LICCOMISSAOLICITACAO = C.COLCOD "
                                          "LEFT JOIN PESSOA PJ ON PJ.PESCOD = COALESCE(L.LICPARECERJURIDICO, C.COLPARECJURIDICO) "
                                          "LEFT JOIN PESSOA PH ON PH.PESCOD = L.LICRESPHOMO WHERE ")
                               + noMes(QStringLiteral("L.LICDATA")) + QStringLiteral(" OR ")
                               + noMes(QStringLiteral("L.LICDATASIM")) + QStringLiteral(" ORDER BY L.LICCOD"),
                           mesAno(ctx)};
    };
    // Checks that log and let the tender go on.
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        // Uses both the source row and the staged values in r, so it depends on the elements
        // having been computed already.
        const platform::Query &o = origemDe(r);
        const QString numero = o.text(QStringLiteral("LICNUMERO"));
        const SimContexto &ctx = e.contexto();
        if (ctx.mostraDado)
            ctx.mostraDado(numero);
        // Null when neither the tender nor its commission names a person, or when the code named
        // has no row in PESSOA.
        if (o.isNull(QStringLiteral("PARECER_COD")))
            e.achado({OcorrenciaErro, QStringLiteral("501-Licitação"), QStringLiteral("Licitação"),
                      QStringLiteral("Reponsável pelo Parecer Jurídico "), QStringLiteral("Informação Ausente"), QString(),
                      numero, {}});
        // Taken from the staged column, which is already padded, and so passed to the lookup as it
        // is.
        const QString sequencia = r.text(QStringLiteral("LI_SEQ_COMISSAO"));
        if (comissaoEnviada(e, sequencia).isEmpty())
            e.achado({OcorrenciaErro, QStringLiteral("501-Licitações"), QStringLiteral("Comissão"),
                      QStringLiteral("Seq. da Comissão"),
                      QStringLiteral("Seq. da Comissão não localizado na tabela de  Comissão"), sequencia, numero, {}});
        // The staged date is 0 when the source gives none, and the finding shows the source value,
        // so the user sees what was actually typed.
        if (r.integer(QStringLiteral("LI_DATA_PROCESSO")) == 0)
            e.achado({OcorrenciaErro, QStringLiteral("501-Licitações"), QStringLiteral("Licitações"),
                      QStringLiteral("Data de Autuação"), QStringLiteral("Data de autuação inválida"),
                      o.text(QStringLiteral("LICDATAAUTUACAO")), numero, {}});
        // Limited to public openings, since every other process has 0 here by rule.
        if (publica(r) && r.integer(QStringLiteral("LI_DATA_ABERTURA")) == 0)
            e.achado({OcorrenciaErro, QStringLiteral("501-Licitações"), QStringLiteral("Licitações"),
                      QStringLiteral("Data de Abertura"), QStringLiteral("Data de Abertura inválida"),
                      o.text(QStringLiteral("LICABERTURAPROP")), numero, {}});
        // Numbered 0: no line has been counted in this pass.
        const QString cpf = r.text(QStringLiteral("LI_CPF_GESTOR_COMISSAO"));
        // Tests the CPF copied from SIM_CL503 and not the one in the manager's record, so a CPF
        // corrected after the commission was first staged is still reported in its old form.
        if (!ValidaCpf(cpf))
            e.achado({OcorrenciaErro, QStringLiteral("501-Licitações"), QStringLiteral("Comissão"),
                      QStringLiteral("CPF do gestor"), QStringLiteral("CPF Inválido"), cpf, cpf, 0});
        // None of the findings above holds the tender back, and neither does LICPARTICIPASIM 2,
        // which only changes its send type.
        return true;
    };
    return d;
}

// --- The writers ---------------------------------------------------------------

void CLCONSClick(SimContexto &ctx, platform::Database &db)
{
    // Fills SIM_CL503, which the two writers below read, so it has to run before them.
    ExecutaRegistroSim(DescricaoComissoesConsorcio(PerfilSim::de(ctx)), ctx, db);
}

void MCCONSClick(SimContexto &ctx, platform::Database &db)
{
    // Run before the commissions are staged, it would store members with an empty manager CPF and
    // a creation date of 0, or have them refused.
    ExecutaRegistroSim(DescricaoMembrosComissaoConsorcio(PerfilSim::de(ctx)), ctx, db);
}

void LICONSClick(SimContexto &ctx, platform::Database &db)
{
    // Besides staging, a run of this writer changes the source table, through the filing-date
    // update in aoIniciar.
    ExecutaRegistroSim(DescricaoLicitacoesConsorcio(PerfilSim::de(ctx)), ctx, db);
}

void RegistraEscritoresLicitacoesConsorcio(RegistroEscritoresSim &registro)
{
    // Registered in the order in which they depend on each other: the commissions come first, then
    // the two that look them up.
    registro.registra(QStringLiteral("CLCONS"), CLCONSClick);
    registro.registra(QStringLiteral("MCCONS"), MCCONSClick);
    registro.registra(QStringLiteral("LICONS"), LICONSClick);
}
