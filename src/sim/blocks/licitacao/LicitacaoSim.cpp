/*
 * Gives the procurement writers their shared parts and runs them as a block or as a history
 * export. A button and an era select a row of the file register, and from it comes a description
 * with table, competence column and read filters, to which the writers add their elements.
 * ExecutaLicitacaoSim runs the finished description, followed by the partnership pass if there is
 * one. The SQL helpers return fragments that still hold :MES, :ANO or :PGOV, so whoever builds the
 * query must also bind those parameters. SimContexto carries the competence, the governo and the
 * output folder through all of it.
 */
#include "LicitacaoSim.h"

#include "sim/blocks/despesa/DocumentosDespesaSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimPreparacao.h"
#include "platform/Text.h"
#include "platform/FolderOpener.h"
#include "sim/core/SimSiafic.h"

#include <QDir>
#include <stdexcept>

// Tells apart only the two later eras. The 2009, 2010 and audit eras never come from here, so a
// writer for one of them has to name its era itself.
EraLicitacaoSim EraLicitacaoSimDe(const SimContexto &ctx)
{
    return ctx.PorGoverno ? EraLicitacaoSim::PorGoverno : EraLicitacaoSim::Posterior;
}

// --- Register values ---------------------------------------------------------------

const std::vector<ArquivoLicitacaoSim> &ArquivosLicitacaoSim()
{
    // Built once, on the first call, and constant afterwards, so the references handed out by
    // ArquivoLicitacaoSimDe stay valid for the rest of the run.
    static const std::vector<ArquivoLicitacaoSim> arquivos = [] {
        // The literals hold accented letters, so they are read as UTF-8; reading them as Latin-1
        // would garble the titles and names. The arguments follow the member order of
        // ArquivoLicitacaoSim, and since all are text, a swapped pair would still compile.
        const auto a = [](const char *botao, const char *codigo, const char *letras, const char *extensao,
                          const char *nome, const char *bloco, const char *ordem, const char *titulo,
                          const char *passo) {
            return ArquivoLicitacaoSim{QString::fromUtf8(botao), QString::fromUtf8(codigo),
                                       QString::fromUtf8(letras), QString::fromUtf8(extensao),
                                       QString::fromUtf8(nome), QString::fromUtf8(bloco),
                                       QString::fromUtf8(ordem), QString::fromUtf8(titulo),
                                       QString::fromUtf8(passo)};
        };
        const char *processos = "Processos Administrativos para aquisição de bens e Serviços";
        const char *publicacoes = "Publicação e Editais de Licitação";
        const char *dotacoes = "Doatações Utilizadas em Licitações";
        // Row order matters where a button has two rows: the LCO file stands before its OSC
        // partner, because a lookup without letters takes the first match. CL2011 alone therefore
        // gives CL 503, and CC 533 has to be asked for by its letters.
        return std::vector<ArquivoLicitacaoSim>{
            a("CL503", "503", "CL", "LCO", "COMISSÕES DE LICITAÇÃO", "B", "23", "Comissões de Licitação", "19/57"),
            a("MC504", "504", "MC", "LCO", "MEMBROS DA COMISSÕES DE LICITAÇÃO", "B", "23",
              "Membros da Comissões de Licitação", "20/57"),
            a("LI501", "501", "LI", "LCO", "LICITAÇÃO", "B", "23", processos, "21/57"),
            a("PE502", "502", "PE", "LCO", publicacoes, "B", "23", publicacoes, "22/57"),
            a("LT505", "505", "LT", "LCO", "LICITANTES", "B", "23", "Licitantes", "23/57"),
            a("TL506", "506", "TL", "LCO", "Itens das Licitações", "B", "23", "Itens das Licitações", "23/57"),
            a("DL507", "507", "DL", "LCO", dotacoes, "B", "23", dotacoes, "24/57"),
            a("CO511", "511", "CO", "LCO", "Contratos", "B", "23", "Contratos", "24/57"),
            a("CT513", "513", "CT", "LCO", "Contratados", "B", "23", "Contratados", "25/57"),
            a("CL2011", "503", "CL", "LCO", "COMISSÕES DE LICITAÇÃO", "L", "1", "Comissões de Licitação", "19/57"),
            a("CL2011", "533", "CC", "OSC", "COMISSÕES OSC", "O", "1", "", ""),
            a("MC2011", "504", "MC", "LCO", "MEMBROS DA COMISSÕES DE LICITAÇÃO", "L", "2",
              "Membros da Comissões de Licitação", "20/57"),
            a("MC2011", "534", "MS", "OSC", "MEMBROS DA COMISSÕES DE PARCERIAS- OSC", "O", "2", "", ""),
            a("LI2011", "501", "LI", "LCO", "LICITAÇÃO", "L", "30", processos, "21/57"),
            a("LI2011", "501", "PC", "OSC", "Processos OSC.", "O", "30", "", ""),
            a("PE2011", "502", "PE", "LCO", publicacoes, "L", "4", publicacoes, "22/57"),
            a("PE2011", "502", "PP", "OSC", "Publicação e Editais OSC", "O", "4", "", ""),
            a("LT2011", "505", "LT", "LCO", "LICITANTES", "L", "6", "Licitantes", "23/57"),
            a("LT2011", "535", "OC", "OSC", "Participantes", "O", "6", "", ""),
            a("TL2011", "506", "TL", "LCO", "Itens das Licitações", "L", "5", "Itens das Licitações", "23/57"),
            a("DL2011", "507", "DL", "LCO", dotacoes, "L", "23", dotacoes, "24/57"),
            a("DL2011", "536", "DS", "OSC", "Doatações Utilizadas em Parcerias", "O", "23", "", ""),
            a("DL2015", "507", "DL", "LCO", dotacoes, "L", "7", dotacoes, "24/57"),
            a("DL2015", "536", "DC", "OSC", "Doatações Utilizadas em Parcerias", "O", "23", "", ""),
            a("CO2011", "511", "CO", "LCO", "Contratos", "L", "8", "Contratos", "24/57"),
            a("CT2011", "513", "CT", "LCO", "Contratados", "L", "81", "Contratados", "25/57"),
            a("PS2018", "537", "PS", "OSC", "Parcerias", "O", "8", "PARCERIAS", "24/57"),
            // The 2009 run's steps 19 to 25; TL registers under the bidders' title.
            a("CL503_2009", "503", "CL", "LCO", "COMISSÕES DE LICITAÇÃO", "B", "23", "Comissões de Licitação", "19/57"),
            a("MC504_2009", "504", "MC", "LCO", "MEMBROS DA COMISSÕES DE LICITAÇÃO", "B", "23",
              "Comissões de Licitação", "20/57"),
            a("LI501_2009", "501", "LI", "LCO", "LICITAÇÃO", "B", "23", "Licitaões", "21/57"),
            a("PE502_2009", "502", "PE", "LCO", publicacoes, "B", "23", publicacoes, "22/57"),
            a("LT505_2009", "505", "LT", "LCO", "LICITANTES", "B", "23", "Licitantes", "23/57"),
            a("TL506_2009", "506", "TL", "LCO", "Licitantes", "B", "23", "Itens das Licitações", "23/57"),
            a("DL507_2009", "507", "DL", "LCO", dotacoes, "B", "23", dotacoes, "24/57"),
            a("CO511_2009", "511", "CO", "LCO", "Contratos", "B", "23", "Contratos", "24/57"),
            a("CT513_2009", "513", "CT", "LCO", "Contratados", "B", "23", "Contratados", "25/57"),
        };
    }();
    return arquivos;
}

// With empty letras the first row of the button wins: "DL2015" alone gives DL 507, while "DL2015"
// with "DC" gives 536. A pair that is not in the register throws, so a mistyped button stops the
// run at once instead of yielding an empty description.
const ArquivoLicitacaoSim &ArquivoLicitacaoSimDe(const QString &botao, const QString &letras)
{
    for (const ArquivoLicitacaoSim &a : ArquivosLicitacaoSim())
        if (a.botao == botao && (letras.isEmpty() || a.letras == letras))
            return a;
    throw std::invalid_argument("no procurement file " + botao.toStdString() + " " + letras.toStdString());
}

// --- Governo conditions --------------------------------------------------------------

GovernoLicitacaoSim GovernoLicitacaoSimDe(const QString &codigo)
{
    // Text that is not a number turns into 0 and so lands in the default, as do the codes not
    // listed, such as 502, 505, 506 and 507: they are filtered by the governo of the process
    // itself.
    switch (codigo.toInt()) {
    case 501:
    case 531:
        return GovernoLicitacaoSim::Dotacao;
    case 503:
    case 504:
    case 533:
    case 534:
        return GovernoLicitacaoSim::Comissao;
    case 511:
    case 513:
    case 537:
        return GovernoLicitacaoSim::Contrato;
    default:
        return GovernoLicitacaoSim::Processo;
    }
}

// The alias must name the table that owns the column used: LICCOD or LICGOVERNO for processes,
// COLGOVERNO for commissions, CTRORGAO and CTRUNIDADE for contracts. Each of these conditions uses
// :PGOV exactly once, which GovernoLicitacaoSimEm binds.
QString CondicaoGovernoLicitacaoSim(GovernoLicitacaoSim governo, const QString &alias)
{
    switch (governo) {
    case GovernoLicitacaoSim::Dotacao:
        // A process belongs to the governo as soon as one of its allocations sits in a unit of
        // that governo, so a process with allocations in two governos is taken for both. EXISTS
        // keeps it a single row however many allocations match; a join would repeat it.
        return QStringLiteral("EXISTS (SELECT 1 FROM LICITACAODOTACAO LDG JOIN DOTACOES DG ON DG.DOTREDUZIDO = "
                              "LDG.LIDDOTACAO JOIN UNIDADEORCAMENTARIA UG ON UG.UNDCODORGAO = DG.DOTCODORGAO AND "
                              "UG.UNDCODIGO = DG.DOTCODUNIDADE WHERE LDG.LIDLICITACAO = %1.LICCOD AND "
                              "UG.UNDSIMINDIVIDUAL = :PGOV)")
            .arg(alias);
    case GovernoLicitacaoSim::Processo:
        return alias + QStringLiteral(".LICGOVERNO = :PGOV");
    case GovernoLicitacaoSim::Comissao:
        return alias + QStringLiteral(".COLGOVERNO = :PGOV");
    case GovernoLicitacaoSim::Contrato:
        // The contract has no governo of its own here: its organ and unit codes are joined into
        // one key and looked up in UNDUNIFICADO. If either code is null the joined key is null and
        // the contract matches no governo. The alias replaces both places marked %1.
        return QStringLiteral("EXISTS (SELECT 1 FROM UNIDADEORCAMENTARIA UG WHERE UG.UNDUNIFICADO = "
                              "%1.CTRORGAO || %1.CTRUNIDADE AND UG.UNDSIMINDIVIDUAL = :PGOV)")
            .arg(alias);
    }
    return {};
}

// --- Descriptions ------------------------------------------------------------------------

namespace {
// Assigns the file part as a whole, so anything set in d.arquivo beforehand is lost. Single
// settings such as nomeSoAZ must come after this call.
void defineArquivo(DescricaoRegistroSim &d, const ArquivoLicitacaoSim &a)
{
    d.arquivo = {a.codigo, a.letras, a.extensao, a.nome, a.bloco, a.ordem};
}
} // namespace

// The order of the pairs is the order of the fields in the process line, and the history export of
// kind 501 uses the same list from 2010 on. Moving or inserting a column here shifts the fields
// after it in both places.
const std::vector<std::pair<const char *, FormaLinhaSim>> &ColunasLinhaLicitacaoSim()
{
    static const std::vector<std::pair<const char *, FormaLinhaSim>> colunas{
        {"LI_DATA_PROCESSO", FormaLinhaSim::Bruto},
        {"LI_NUMERO", FormaLinhaSim::Texto},
        {"LI_MODALIDADE_PROCESSO", FormaLinhaSim::Texto},
        {"LI_OBJETO", FormaLinhaSim::Texto},
        {"LI_VALOR_ESTIMADO", FormaLinhaSim::Valor},
        {"LI_CPF_RESP_PARECER_JURIDICO", FormaLinhaSim::Texto},
        {"LI_NOME_RESP_PARECER_JURIDICO", FormaLinhaSim::Texto},
        {"LI_CPF_GESTOR_COMISSAO", FormaLinhaSim::Texto},
        {"LI_DATA_CRIACAO_COMISSAO", FormaLinhaSim::Bruto},
        {"LI_SEQ_COMISSAO", FormaLinhaSim::Texto},
        {"LI_CPF_RESPON_HOMOLOGACAO", FormaLinhaSim::Texto},
        {"LI_RESPON_HOMOLOGACAO", FormaLinhaSim::Texto},
        {"LI_DATA_HOMOLOGACAO", FormaLinhaSim::Bruto},
        {"LI_HORA", FormaLinhaSim::Texto},
        {"LI_DATA_ABERTURA", FormaLinhaSim::Bruto},
        {"LI_MODALIDADE", FormaLinhaSim::Texto},
        {"LI_TIPO", FormaLinhaSim::Texto},
        {"LI_SUPERIOR_DESCLASIFICATORIO", FormaLinhaSim::Valor},
        {"LI_JUSTIFICATIVA_PRECO", FormaLinhaSim::Texto},
        {"LI_ESCOLHA_FORNECEDOR", FormaLinhaSim::Texto},
        {"LI_FUNDAMENTACAO", FormaLinhaSim::Texto},
        {"LI_ORGAO_GERENCIADOR", FormaLinhaSim::Texto},
    };
    return colunas;
}

// Returns a fresh vector on each call, so a caller can append to it without touching the shared
// column list, as the history layout does with LI_DATA_REFERENCIA.
std::vector<ElementoSim> ElementosLinhaLicitacaoSim()
{
    std::vector<ElementoSim> r;
    for (const auto &[coluna, forma] : ColunasLinhaLicitacaoSim())
        r.push_back(elemento::lido(QString::fromLatin1(coluna), forma));
    return r;
}

// Returns a start, not a finished description: it holds no elements yet, and the writer adds them.
// The lookup passes no letters, so a button with two files gives its LCO file; the OSC one is
// built by PassagemParceriaSim.
DescricaoRegistroSim DescricaoRegistroLicitacaoSim(const QString &botao, EraLicitacaoSim era)
{
    const ArquivoLicitacaoSim &a = ArquivoLicitacaoSimDe(botao);
    DescricaoRegistroSim d;
    defineArquivo(d, a);
    d.titulo = a.titulo;
    d.passo = a.passo;
    const QString codigoTabela = a.letras == u"PS" ? QStringLiteral("537") : a.codigo;
    // Table and competence column both grow from the letters: TL2011 has the letters TL and the
    // code 506, which gives SIM_TL506 and TL_COMPETENCIA. EnvioAuditoriaLicitacaoSim later cuts
    // the prefix back out of that column name, so the underscore after the letters has to stay.
    d.tabela = QStringLiteral("SIM_") + a.letras + codigoTabela;
    d.colunaCompetencia = a.letras + QStringLiteral("_COMPETENCIA");
    d.leituraPorGoverno = era == EraLicitacaoSim::PorGoverno;
    // Comes after defineArquivo, which replaces the whole file part and would reset this flag.
    d.arquivo.nomeSoAZ = Layout2009LicitacaoSim(era);
    // The 2010 rows carry no send type, but the commissions'; the contracted
    // parties never do; nor do the 2009 rows (the audit's set theirs).
    if (Layout2009LicitacaoSim(era))
        d.leituraEnvio.clear();
    else if (era == EraLicitacaoSim::Layout2010)
        d.leituraEnvio = a.letras == u"CL" ? EnvioLicitacaoSim::Licitacao : QString();
    else
        d.leituraEnvio = a.letras == u"CT" ? QString() : EnvioLicitacaoSim::Licitacao;
    d.contadorLeitura = 100;
    d.forma = FormaEscritorSim::B;
    d.destino = DestinoArquivoSim::Saida;
    return d;
}

// Adds the governo element at the end of the list as it stands, so the place of this call among
// the writer's other additions decides where the element lands. In the other eras the list stays
// as it is.
void AcrescentaGovernoLicitacaoSim(DescricaoRegistroSim &d, EraLicitacaoSim era)
{
    if (era == EraLicitacaoSim::PorGoverno)
        d.elementos.push_back(elemento::governo());
}

// Call it once principal is complete: the members it takes over are copied, so later changes to
// principal do not reach the result. Members not assigned here keep their defaults. The register
// is searched with both button and letters, since the button alone would give the LCO file again.
// The line code is passed apart because it need not equal the register's code.
DescricaoRegistroSim PassagemParceriaSim(const DescricaoRegistroSim &principal, const QString &botao,
                                         const QString &letras, const QString &codigoLinha, const QString &envio,
                                         const std::vector<CampoLinhaSim> &campos)
{
    // The same staged columns and line; only the rows, the code and the register differ.
    DescricaoRegistroSim d;
    defineArquivo(d, ArquivoLicitacaoSimDe(botao, letras));
    d.codigoLinha = codigoLinha;
    d.titulo = principal.titulo;
    d.passo = principal.passo;
    d.tabela = principal.tabela;
    d.colunaCompetencia = principal.colunaCompetencia;
    d.leituraPorGoverno = principal.leituraPorGoverno;
    d.leituraAnoMes = principal.leituraAnoMes;
    d.leituraEnvio = envio;
    d.elementos = principal.elementos;
    d.contadorLeitura = 100;
    d.forma = FormaEscritorSim::B;
    d.destino = principal.destino;
    d.linha = principal.linha;
    // Without campos the pass keeps the principal's own line. With campos the line is rebuilt from
    // them, in their order and with the form each one names.
    if (!campos.empty()) {
        // Line-only elements have no column to read back: the fields are the columns named.
        std::erase_if(d.elementos, [](const ElementoSim &e) { return e.coluna.isEmpty(); });
        // The columns stay in the description, but none of them places itself in the line any
        // more. Otherwise they would appear beside the fields that the function below appends.
        for (ElementoSim &e : d.elementos)
            e.forma = FormaLinhaSim::Fora;
        // The list is captured by copy because the description outlives this call; a reference to
        // the parameter would dangle by the time the line is written.
        d.linha = [campos](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &linha) {
            for (const CampoLinhaSim &c : campos)
                AcrescentaValorLinhaSim(linha, c.forma, r.value(c.coluna));
        };
    }
    return d;
}

// The LCO file is written before the partnership file, which works on the same table as the first
// pass. If the first pass throws, the second does not start.
void ExecutaLicitacaoSim(const DescricoesLicitacaoSim &descricoes, SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(descricoes.licitacao, ctx, db);
    if (descricoes.parceria)
        ExecutaRegistroSim(*descricoes.parceria, ctx, db);
}

// Pads to two digits only: 7 gives "07", 12 gives "12" and 123 stays "123". The code is expected
// not to be negative, since the zero goes in front of any sign.
QString SequenciaComZeroSim(qint64 codigo)
{
    return codigo < 10 ? u'0' + QString::number(codigo) : QString::number(codigo);
}

// Returns the tail of a comparison with its leading space, to be put straight after a column.
// Modalities 7 and 8 pass in both audit eras, those above 8 only in the 2009 audit, and every
// other era stops at 6.
QString Modalidades2009LicitacaoSim(EraLicitacaoSim era)
{
    switch (era) {
    case EraLicitacaoSim::Auditoria2009:
        return QStringLiteral(" > 0");
    case EraLicitacaoSim::Auditoria2010:
        return QStringLiteral(" BETWEEN 1 AND 8");
    default:
        return QStringLiteral(" BETWEEN 1 AND 6");
    }
}

// Two eras are tied to one year whatever the context says: the 2009 layout to 2009 and the 2010
// audit to 2010. The others, the 2009 audit among them, follow the year of the competence.
QString AnoFixoLicitacaoSim(EraLicitacaoSim era, const SimContexto &ctx)
{
    if (era == EraLicitacaoSim::Layout2009)
        return QStringLiteral("2009");
    if (era == EraLicitacaoSim::Auditoria2010)
        return QStringLiteral("2010");
    return ctx.anoCompetencia();
}

// Picks the source of the opening date by era while the staged column stays the same, so the
// writers need no case of their own.
ElementoSim AberturaLicitacaoSim(const QString &coluna, EraLicitacaoSim era)
{
    // Only this era has a fallback: the date is taken from LICDATAAUTUACAO, and from LICDATA when
    // the first one converts to 0. It is staged as a number because the choice is made on the
    // converted dates.
    if (era == EraLicitacaoSim::Auditoria2010)
        return elemento::numero(coluna, [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
            const int autuacao = DataInteiraSim(r.valorCampo(QStringLiteral("LICDATAAUTUACAO")));
            return autuacao != 0 ? autuacao : DataInteiraSim(r.valorCampo(QStringLiteral("LICDATA")));
        });
    // Both 2009 eras read LICDATA, the remaining ones LICDATAAUTUACAO.
    const bool data2009 = era == EraLicitacaoSim::Layout2009 || era == EraLicitacaoSim::Auditoria2009;
    return elemento::data(coluna, data2009 ? QStringLiteral("LICDATA") : QStringLiteral("LICDATAAUTUACAO"));
}

// Replaces the element in its own place, so the order of the columns and of the line is kept. The
// new element is matched by its column, which means an era can change how a column is filled but
// not its name. Inside this function the parameter hides the elemento namespace.
void TrocaElementoLicitacaoSim(std::vector<ElementoSim> &elementos, ElementoSim elemento)
{
    for (ElementoSim &e : elementos)
        if (e.coluna == elemento.coluna) {
            // Moving is fine here because the function returns right after; the exception below
            // reads the column name only when nothing was moved.
            e = std::move(elemento);
            return;
        }
    throw std::invalid_argument("no staged column " + elemento.coluna.toStdString());
}

// Must run after the writer has set the competence column and the sent key, since both are read
// here. Only the main description changes; a partnership pass in d is left alone. Outside the
// audit eras nothing happens.
void EnvioAuditoriaLicitacaoSim(DescricoesLicitacaoSim &d, EraLicitacaoSim era)
{
    if (!AuditoriaLicitacaoSim(era))
        return;
    // The later audit also stages a reference date. Its column name takes the part before the
    // first underscore of the competence column: TL_COMPETENCIA gives TL_DATA_REFERENCIA.
    if (era == EraLicitacaoSim::AuditoriaPosterior) {
        const QString prefixo = d.licitacao.colunaCompetencia.left(d.licitacao.colunaCompetencia.indexOf(u'_'));
        d.licitacao.elementos.push_back(elemento::anoMes(prefixo + QStringLiteral("_DATA_REFERENCIA")));
    }
    // There are just two profiles: the 2009 audit uses its own, and both other audit eras share
    // the 2010 one.
    AplicaEnvioPerfilSim(d.licitacao, PerfilSim{era == EraLicitacaoSim::Auditoria2009 ? 2009 : 2010, false,
                                                era == EraLicitacaoSim::Auditoria2009 ? EnvioPerfilSim::Auditoria2009
                                                                                      : EnvioPerfilSim::Auditoria2010});
    // The tables are keyed by send type: a monthly row of the same document
    // does not pass an audit row over.
    if (!d.licitacao.chaveEnviada.isEmpty())
        d.licitacao.chaveEnviada << QStringLiteral("TPENVIO");
}

// The column is put in twice, so it has to be an expression that can be repeated. A null date
// matches no month. The values for :MES and :ANO come from MesAnoLicitacaoSim.
QString NoMesLicitacaoSim(const QString &coluna)
{
    return QStringLiteral("(EXTRACT(MONTH FROM %1) = :MES AND EXTRACT(YEAR FROM %1) = :ANO)").arg(coluna);
}

// Runs from January to the month of the competence within the same year: for month 3 of 2015 a
// date in January 2015 passes, while December 2014 and April 2015 do not.
QString AteOMesLicitacaoSim(const QString &coluna)
{
    return QStringLiteral("(EXTRACT(MONTH FROM %1) <= :MES AND EXTRACT(YEAR FROM %1) = :ANO)").arg(coluna);
}

// The competence is held as text, but EXTRACT gives numbers, hence the conversion: "03" is bound
// as 3. The names carry no colon. Both parameters belong to any query that uses one of the month
// conditions.
platform::Params MesAnoLicitacaoSim(const SimContexto &ctx)
{
    return {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}, {QStringLiteral("ANO"), ctx.anoCompetencia().toInt()}};
}

// Either date is enough, so a process with LICDATA in March and LICDATASIM in May is taken in both
// months. The outer parentheses keep the OR together when the caller adds further conditions with
// AND.
QString DatasProcessoLicitacaoSim(const QString &alias)
{
    return u'(' + NoMesLicitacaoSim(alias + QStringLiteral(".LICDATA")) + QStringLiteral(" OR ")
        + NoMesLicitacaoSim(alias + QStringLiteral(".LICDATASIM")) + u')';
}

// A process with LICPARTICIPASIM = 3 is taken in every competence, whatever its date. The others
// need LICDATA in the month.
QString DataOuEnvioContinuoLicitacaoSim(const QString &alias)
{
    return u'(' + NoMesLicitacaoSim(alias + QStringLiteral(".LICDATA")) + QStringLiteral(" OR ") + alias
        + QStringLiteral(".LICPARTICIPASIM = 3)");
}

// Adds the condition and its parameter together, so the query never holds one without the other.
// The SQL must already have a WHERE and must end where an AND can follow, which means before any
// ORDER BY or GROUP BY. Call it once per query, because each call adds PGOV again.
void GovernoLicitacaoSimEm(ConsultaSim &consulta, const SimContexto &ctx, EraLicitacaoSim era,
                           GovernoLicitacaoSim governo, const QString &alias)
{
    if (era != EraLicitacaoSim::PorGoverno)
        return;
    consulta.sql += QStringLiteral(" AND ") + CondicaoGovernoLicitacaoSim(governo, alias);
    consulta.parametros.emplace_back(QStringLiteral("PGOV"), ctx.GovernoAtual);
}

// Turns the database's refusal of a row into a finding for the error list. An empty result means
// that the refusal is to be passed over in silence, so the caller must test for it.
std::optional<AchadoSim> AchadoRecusaLicitacaoSim(const RecusaLicitacaoSim &r, const QString &textoBanco,
                                                  const QString &ocorrencia1, const QString &ocorrencia2,
                                                  std::optional<int> linha)
{
    // The kind of refusal is read from the database's message text. A foreign key refusal without
    // a relation of its own leaves the switch and is reported below with the raw message, like any
    // other error.
    switch (ClassificaRecusaSim(textoBanco)) {
    case RecusaSim::ChaveEstrangeira:
        if (r.chavesEmSilencio)
            return std::nullopt;
        if (!r.relacaoEstrangeira.isEmpty())
            return AchadoSim{OcorrenciaErro, r.tabela, r.relacaoEstrangeira, QString(), r.textoEstrangeira,
                             ocorrencia1, ocorrencia2, linha};
        break;
    case RecusaSim::ChavePrimaria:
        if (r.chavesEmSilencio || r.primariaEmSilencio)
            return std::nullopt;
        // A row that already exists is only a warning, unlike the other findings here, which are
        // errors.
        return AchadoSim{OcorrenciaAviso, r.tabela, r.relacao, QString(), r.textoPrimaria, ocorrencia1, ocorrencia2,
                         linha};
    case RecusaSim::Outra:
        break;
    }
    // The silent flags do not reach this point for other refusals: whatever is not a key conflict
    // is always reported with the database's own text.
    return AchadoSim{OcorrenciaErro, r.tabela, r.relacao, QString(), textoBanco, ocorrencia1, ocorrencia2, linha};
}

// Converts a number kept as text without letting the query fail on one that is not purely digits.
// " 0012 " gives 12, while "12/2009", an empty text and null give -1, so -1 stands for no number
// in comparisons. The digits still have to fit in an INTEGER.
QString NumeroLicitacaoSql(const QString &coluna)
{
    return QStringLiteral("(CASE WHEN TRIM(%1) SIMILAR TO '[0-9]+' THEN CAST(TRIM(%1) AS INTEGER) ELSE -1 END)")
        .arg(coluna);
}

// Looks only at the number, so a process staged in any competence, governo or send type counts.
// The processes must be staged before this is asked. Qualify the column with its table: a bare
// LI_NUMERO would refer to the inner table and compare it with itself.
QString LicitacaoEnviadaSql(const QString &colunaNumero)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM SIM_LI501 LI WHERE LI.LI_NUMERO = %1)").arg(colunaNumero);
}

// Reads one column of a staged process that may have several rows. The row of the current
// competence and governo comes first; failing that, the latest competence wins, with governo and
// process date settling ties. The column name goes into the SQL as text, so it has to be a real
// column of SIM_LI501.
QVariant ColunaLicitacaoEnviadaSim(ExecucaoRegistroSim &e, const QVariant &numero, const QString &coluna)
{
    const QVariantList &processo = e.procura(
        QStringLiteral("SELECT FIRST 1 %1 FROM SIM_LI501 WHERE LI_NUMERO = :N ORDER BY "
                       "CASE WHEN LI_COMPETENCIA = :C AND GOVERNO IS NOT DISTINCT FROM :G THEN 0 ELSE 1 END, ")
                .arg(coluna)
            + SimChaveAnoMesSql(QStringLiteral("LI_COMPETENCIA")) + QStringLiteral(" DESC, GOVERNO, LI_DATA_PROCESSO"),
        {{QStringLiteral("N"), numero},
         {QStringLiteral("C"), e.competencia()},
         {QStringLiteral("G"), e.contexto().PorGoverno ? QVariant(e.contexto().GovernoAtual) : QVariant(0)}});
    // A null value tells the caller that no staged process has this number; a null number ends
    // here too, since it equals no row.
    return processo.isEmpty() ? QVariant() : processo.first();
}

// A phone without a single digit, such as "-" or blanks, counts as missing and is replaced by the
// entity's phone, which is returned as received and not padded.
QString FoneLicitacaoSim(const QString &telefone, const QString &foneEntidade)
{
    if (SoNumeros(telefone).isEmpty())
        return foneEntidade;
    return CompletaComZeros(QStringLiteral("00000000000"), telefone.left(11));
}

// --- Run order ---------------------------------------------------------------------

OrdemLicitacaoAnteriorSim OrdemLicitacaoSimAnterior(const QString &ano, int tipoEntidade)
{
    // Entity type 5 and the years before 2010 get empty lists, so no procurement step enters the
    // run. The years are compared as text, which orders them correctly as long as they have four
    // digits.
    OrdemLicitacaoAnteriorSim o;
    if (tipoEntidade == 5 || ano < QLatin1String("2010"))
        return o;
    // 2010 has its own set of buttons; from 2011 on the later ones run. The later list has no
    // allocation step, because that one is placed separately below.
    if (ano == QLatin1String("2010"))
        o.aposTransferencias = {QStringLiteral("CL503"), QStringLiteral("MC504"), QStringLiteral("LI501"),
                                QStringLiteral("PE502"), QStringLiteral("LT505"), QStringLiteral("TL506"),
                                QStringLiteral("DL507"), QStringLiteral("CO511"), QStringLiteral("CT513")};
    else
        o.aposTransferencias = {QStringLiteral("CL2011"), QStringLiteral("MC2011"), QStringLiteral("LI2011"),
                                QStringLiteral("PE2011"), QStringLiteral("LT2011"), QStringLiteral("TL2011"),
                                QStringLiteral("CO2011"), QStringLiteral("CT2011")};
    // The place of the allocations depends on the year: before 2015 DL2011 opens the following
    // group, and from 2015 on DL2015 runs after the works, with the partnerships of PS2018 behind
    // it.
    if (ano < QLatin1String("2015"))
        o.inicioGrupoSeguinte = {QStringLiteral("DL2011")};
    else
        o.aposObras = {QStringLiteral("DL2015"), QStringLiteral("PS2018")};
    return o;
}

// Commissions come before their members, and processes before the steps that follow from them,
// since LicitacaoEnviadaSql and ColunaLicitacaoEnviadaSim find a process only once it is staged.
// The list is the same for every year, and PS2018 is not part of it.
QStringList OrdemBlocoLicitacaoSim()
{
    return {QStringLiteral("CL2011"), QStringLiteral("MC2011"), QStringLiteral("LI2011"),
            QStringLiteral("PE2011"), QStringLiteral("LT2011"), QStringLiteral("TL2011"),
            QStringLiteral("DL2015"), QStringLiteral("CO2011"), QStringLiteral("CT2011")};
}

// A shorter run that leaves out members, notices, bidders, items and contracted parties. The
// processes still stand before the allocations and contracts, and the partnerships close the run.
QStringList OrdemPreviaLicitacaoSim()
{
    return {QStringLiteral("CL2011"), QStringLiteral("LI2011"), QStringLiteral("DL2015"), QStringLiteral("CO2011"),
            QStringLiteral("PS2018")};
}

// --- "SIM - bloco LCO" ---------------------------------------------------------------

QString MensagemBlocoLicitacaoSim(const QString &pasta)
{
    return QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ") + pasta;
}

namespace {
// Creates missing parent folders as well, and a folder that already exists counts as success. An
// empty path is refused before QDir is asked.
void criaPasta(const QString &pasta)
{
    if (pasta.isEmpty() || !QDir().mkpath(pasta))
        throw FileError(QStringLiteral("Erro de E/S: não foi possível criar a pasta ") + pasta);
}
} // namespace

// The governo's old errors are deleted first, because the outcome at the end is decided from the
// error table and a finding of an earlier run would otherwise turn this one into a failure. The
// output folder comes next, so a bad path stops the run before any writer starts.
void GeraBlocoLicitacaoSim(SimContexto &ctx, platform::Database &db, const LigacoesBlocoLicitacaoSim &ligacoes)
{
    ApagaErrosGovernoSim(db, ctx.governoRegistro());
    criaPasta(ctx.PastaSaida);
    // The folder is cleared first so that one left from another competence is not kept. The call
    // is made for what it does to the context; its result is not used.
    if (ctx.TipoEntidadeSim > 2) {
        // The additions folder of the competence, <code>\addPRE\<competence>.
        ctx.PastaAlternativaSim.clear();
        PastaAlternativaSimDe(ctx);
    }
    // This hook is optional. It has to run before the writers, or it would clear what they have
    // just staged.
    if (ligacoes.limpaCompetencia)
        ligacoes.limpaCompetencia();

    // Each button becomes a plain writer step, in the order of the block list.
    std::vector<PassoOrdemSim> ordem;
    for (const QString &botao : OrdemBlocoLicitacaoSim())
        ordem.push_back({PassoOrdemSim::Tipo::Escritor, botao, {}, {}, false});
    ExecutaOrdemSim(ctx, db, ordem, ligacoes.escritores ? *ligacoes.escritores : EscritoresSim(), ligacoes.janela);

    // Only rows marked 'Erro' and without a module count, so a run that left nothing but warnings
    // still ends as a success.
    if (db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND MODULO IS NULL"))) {
        if (ligacoes.relatorioErros)
            ligacoes.relatorioErros();
        // With errors the run ends here, without success message or opened folder, even when no
        // report hook was given. The files already written stay in the output folder.
        return;
    }
    SimInforma(MensagemBlocoLicitacaoSim(ctx.PastaSaida));
    // A caller can supply its own way to open the folder; without one the platform's file manager
    // is used.
    if (ligacoes.abrePasta)
        ligacoes.abrePasta(ctx.PastaSaida);
    else
        AbrePastaNoExplorer(ctx.PastaSaida, false, false);
}

// --- History export ------------------------------------------------------------------

namespace {

// Holds plain literals instead of QString so that the table below can be built at compile time.
struct HistoricoLicitacao {
    const char *codigo;
    const char *botao;
};

// The kinds' writers, whose file and history table the export's lines use.
constexpr HistoricoLicitacao HistoricosLicitacao[] = {
    {"503", "CL2011"}, {"504", "MC2011"}, {"501", "LI2011"}, {"502", "PE2011"}, {"505", "LT2011"},
    {"506", "TL2011"}, {"507", "DL2011"}, {"511", "CO2011"}, {"513", "CT2011"},
};

// The order of the columns is the order of the fields in the exported line. Only kinds 501 and 506
// change with the year; the others have one layout for all. The last return is reached by every
// code not tested before it, so the caller must have checked the code: HistoricoLicitacaoSim does
// so through historicoLicitacaoDe.
std::vector<ElementoSim> layoutHistoricoLicitacao(const QString &codigo, const QString &exercicio)
{
    using F = FormaLinhaSim;
    // Covers 2009 too, which is why the kinds with a 2009 layout test for that year first and use
    // this flag only afterwards.
    const bool ate2010 = exercicio < QLatin1String("2011");
    if (codigo == u"503")
        return elemento::lidos({{"CL_CPF_GESTOR", F::Texto},
                                {"CL_DATA_CRIACAO", F::Bruto},
                                {"CL_SEQ_COMISSAO", F::Texto},
                                {"CL_PORTARIA_CRIA", F::Texto},
                                {"CL_TIPO", F::Texto},
                                {"CL_DATA_EXTINCAO", F::Bruto},
                                {"CL_PORTARIA_EXTINGUE", F::Texto}});
    if (codigo == u"504")
        return elemento::lidos({{"MC_CPF_GESTOR_COMISSAO", F::Texto},
                                {"MC_DATA_CRIACAO_COMISSAO", F::Bruto},
                                {"MC_SEQ_COMISSAO", F::Texto},
                                {"MC_CPF_MEMBRO", F::Texto},
                                {"MC_NOME_MEMBRO", F::Texto},
                                {"MC_ENDERECO", F::Texto},
                                {"MC_FONE", F::Texto},
                                {"MC_TIPO_MEMBRO", F::Texto},
                                {"MC_DATA_ADM", F::Bruto},
                                {"MC_DATA_SAIDA", F::Bruto}});
    // Three shapes by year: 2009 has 14 fields of its own, 2010 the 22 columns of the process
    // line, and from 2011 on the reference date follows as the 23rd.
    if (codigo == u"501") {
        if (exercicio == u"2009")
            return elemento::lidos({{"LI_DATA_ABERTURA", F::Bruto},
                                    {"LI_NUMERO", F::Texto},
                                    {"LI_HORA", F::Texto},
                                    {"LI_DATA_EDITAL", F::Bruto},
                                    {"LI_MODALIDADE", F::Texto},
                                    {"LI_TIPO", F::Texto},
                                    {"LI_OBJETO", F::Texto},
                                    {"LI_VALOR_ESTIMADO", F::Valor},
                                    {"LI_SUPERIOR_DESCLASIFICATORIO", F::Valor},
                                    {"LI_CPF_GESTOR_COMISSAO", F::Texto},
                                    {"LI_DATA_CRIACAO_COMISSAO", F::Bruto},
                                    {"LI_SEQ_COMISSAO", F::Texto},
                                    {"LI_CPF_RESPON_HOMOLOGACAO", F::Texto},
                                    {"LI_RESPON_HOMOLOGACAO", F::Texto}});
        std::vector<ElementoSim> l = ElementosLinhaLicitacaoSim();
        if (!ate2010)
            l.push_back(elemento::lido(QStringLiteral("LI_DATA_REFERENCIA"), F::Bruto));
        return l;
    }
    if (codigo == u"502")
        return elemento::lidos({{"PE_DATA_ABERTURA", F::Bruto},
                                {"PE_NUMERO_LICITACAO", F::Texto},
                                {"PE_SEQ", F::Texto},
                                {"PE_COD_VEICULO_PUBLIC", F::Texto},
                                {"PE_VEICULO_PUBLICACAO", F::Texto},
                                {"PE_DATA_PUBLICACAO", F::Bruto}});
    if (codigo == u"505")
        // The opening date is the table's LI_ column.
        return elemento::lidos({{"LI_DATA_ABERTURA", F::Bruto},
                                {"LT_NUMERO", F::Texto},
                                {"LT_TIPO_DOC_LICITANTE", F::Texto},
                                {"LT_DOC_LICITANTE", F::Texto},
                                {"LT_LICITANTE", F::Texto},
                                {"LT_ENDERECO", F::Texto},
                                {"LT_FONE", F::Texto},
                                {"LT_CEP", F::Texto},
                                {"LT_MUNICIPIO", F::Texto},
                                {"LT_UF", F::Texto}});
    // The 2009 line has seven fields, without unit, quantity and unit value, and ends with the
    // winning value. From 2010 on that value stands before the winner's document; there are ten
    // fields, and eleven from 2011 with the reference date.
    if (codigo == u"506") {
        if (exercicio == u"2009")
            return elemento::lidos({{"TL_DATA_ABERTURA", F::Bruto},
                                    {"TL_NUMERO", F::Texto},
                                    {"TL_SEQ_ITEM", F::Bruto},
                                    {"TL_DESC_ITEM", F::Texto},
                                    {"TL_TIPO_DOC_VENCEDOR", F::Texto},
                                    {"TL_DOC_VENCEDOR", F::Texto},
                                    {"TL_VALOR_VENCEDOR", F::Valor}});
        // The unit value with two decimals, as every amount.
        std::vector<ElementoSim> l = elemento::lidos({{"TL_DATA_ABERTURA", F::Bruto},
                                                      {"TL_NUMERO", F::Texto},
                                                      {"TL_SEQ_ITEM", F::Bruto},
                                                      {"TL_DESC_ITEM", F::Texto},
                                                      {"TL_UNIDADE_ITEM", F::Texto},
                                                      {"TL_QUANTIDADE_ITEM", F::Valor},
                                                      {"TL_VALOR_UNITARIO", F::Valor},
                                                      {"TL_VALOR_VENCEDOR", F::Valor},
                                                      {"TL_TIPO_DOC_VENCEDOR", F::Texto},
                                                      {"TL_DOC_VENCEDOR", F::Texto}});
        if (!ate2010)
            l.push_back(elemento::lido(QStringLiteral("TL_DATA_REFERENCIA"), F::Bruto));
        return l;
    }
    if (codigo == u"507")
        // Without the sources and the reference date of the monthly line.
        return elemento::lidos({{"DL_DATA_ABERTURA", F::Bruto},
                                {"DL_NUMERO", F::Texto},
                                {"DL_EXERCICIO", F::Bruto},
                                {"DL_CODIGO_ORGAO", F::Texto},
                                {"DL_CODIGO_UNIDADE", F::Texto},
                                {"DL_CODIGO_FUNCAO", F::Texto},
                                {"DL_CODIGO_SUBFUNCAO", F::Texto},
                                {"DL_CODIGO_PROGRAMA", F::Texto},
                                {"DL_CODIGO_PA", F::Texto},
                                {"DL_NUMERO_PA", F::Texto},
                                {"DL_NUMERO_SUBPA", F::Texto},
                                {"DL_ELEMENTO", F::Texto},
                                {"DL_VALOR", F::Valor}});
    if (codigo == u"511")
        // With the reference date and without the original manager of the monthly line.
        return elemento::lidos({{"CO_CPF_GESTOR", F::Texto},
                                {"CO_NUM_CONTRATO", F::Texto},
                                {"CO_DATA_CONTRATO", F::Bruto},
                                {"CO_TIPO", F::Texto},
                                {"CO_MODALIDADE", F::Texto},
                                {"CO_NUM_ORIGINAL", F::Texto},
                                {"CO_DATA_CONTRATO_ORIGINAL", F::Bruto},
                                {"CO_DATA_INICIO_VIGENCIA", F::Bruto},
                                {"CO_DATA_FIM_VIGENCIA", F::Bruto},
                                {"CO_OBJETO", F::TextoAparado},
                                {"CO_VALOR_TOTAL", F::Valor},
                                {"CO_DATA_INICIO_OBRA", F::Bruto},
                                {"CO_TIPO_OBRA", F::Texto},
                                {"CO_NUMERO_OBRA", F::Texto},
                                {"CO_DATA_FIM_OBRA", F::Bruto},
                                {"CO_DATA_REFERENCIA", F::Bruto}});
    // 513: the manager is the table's CO_ column.
    return elemento::lidos({{"CO_CPF_GESTOR", F::Texto},
                            {"CT_NUM_CONTRATO", F::Texto},
                            {"CT_DATA_CONTRATO", F::Bruto},
                            {"CT_TIPO_DOC_CONTRATADO", F::Texto},
                            {"CT_DOC_CONTRATADO", F::Texto},
                            {"CT_CONTRATADO", F::Texto},
                            {"CT_ENDERECO", F::Texto},
                            {"CT_FONE", F::Texto},
                            {"CT_CEP", F::Texto},
                            {"CT_MUNICIPIO", F::Texto},
                            {"CT_UF", F::Texto},
                            {"CT_DATA_REFERENCIA", F::Bruto}});
}

// Also acts as the check on the code: a kind without an entry, such as 533 or 537, throws here.
// The reference points into the constant table and stays valid.
const HistoricoLicitacao &historicoLicitacaoDe(const QString &codigo)
{
    for (const HistoricoLicitacao &h : HistoricosLicitacao)
        if (codigo == QLatin1String(h.codigo))
            return h;
    throw std::invalid_argument("procurement kind without a history line");
}

} // namespace

// Ask this before HistoricoLicitacaoSim. For 501 and 506 no layout exists before 2009, so 2008
// gives false; without this check such a year would be written in the 2010 layout. For other codes
// the answer is true without looking them up, so it does not prove that the code is known.
bool TemHistoricoLicitacaoSim(const QString &codigo, const SimContexto &ctx)
{
    const QString exercicio = QString::number(ctx.Exercicio);
    if ((codigo == u"501" || codigo == u"506") && exercicio < QLatin1String("2011"))
        return exercicio == u"2009" || exercicio == u"2010";
    return true;
}

// Combines the file and table of the kind's writer with the line layout of the fiscal year. For
// code 506 in 2010 that is the file and table of TL2011, SIM_TL506, with the ten-field line.
DescricaoRegistroSim HistoricoLicitacaoSim(const QString &codigo, const SimContexto &ctx)
{
    // Comes first so that an unknown code throws before any layout is chosen; the layout function
    // would treat it as 513.
    const HistoricoLicitacao &h = historicoLicitacaoDe(codigo);
    const EraLicitacaoSim era = ctx.PorGoverno ? EraLicitacaoSim::PorGoverno : EraLicitacaoSim::Posterior;
    DescricaoRegistroSim escritor = DescricaoRegistroLicitacaoSim(QString::fromLatin1(h.botao), era);
    // Rows of every send type stored for the competence.
    escritor.leituraEnvio.clear();
    // The send filter must already be cleared at this point, because the export description is
    // derived from escritor.
    DescricaoRegistroSim d = ReescritaSim(escritor, InicioLinhaSim::Municipio,
                                          layoutHistoricoLicitacao(codigo, QString::number(ctx.Exercicio)));
    // Set last, on the derived description, so that the line carries the kind asked for.
    d.codigoLinha = codigo;
    return d;
}
