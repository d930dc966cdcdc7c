#include "SimOrcamentoAnual.h"

#include "platform/Text.h"
#include "platform/Documents.h"
#include "platform/AvisosBanco.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "sim/blocks/SimOrcamento.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/history/ApagaHistoricoSim.h"
#include "sim/history/LimpaCompetencia.h"

#include <QDate>
#include <QDir>
#include <QScopeGuard>

namespace {

const QString Confirmacao = QStringLiteral("Confirmação");

// The budget kinds' tables, the register and the error log, in the order of
// their statements.
const QStringList &TabelasDoOrcamento()
{
    static const QStringList t = {QStringLiteral("SIM_ARQUIVOS"), QStringLiteral("SIM_EP2004"),
                                  QStringLiteral("SIM_DO200"),    QStringLiteral("SIM_PA203"),
                                  QStringLiteral("SIM_PG205"),    QStringLiteral("SIM_DE202"),
                                  QStringLiteral("SIM_RE201"),    QStringLiteral("SIM_UO104"),
                                  QStringLiteral("SIM_OR103"),    QStringLiteral("SIM_ERROS")};
    return t;
}

void apagaTabelas(platform::Database &db, const QStringList &tabelas)
{
    for (const QString &t : tabelas)
        db.exec(QStringLiteral("DELETE FROM ") + t);
}

// percentual% of total, rounded half away from zero to 1/10000.
Currency percentualDe(const Currency &percentual, const Currency &total)
{
    const __int128 produto = static_cast<__int128>(percentual.units()) * total.units();
    const __int128 divisor = static_cast<__int128>(Currency::fromInteger(1).units()) * 100;
    __int128 q = produto / divisor;
    const __int128 r = produto % divisor;
    if (r * 2 >= divisor)
        ++q;
    else if (r * 2 <= -divisor)
        --q;
    return Currency::fromUnits(static_cast<std::int64_t>(q));
}

// --- Elements of the submission's kinds --------------------------------------

// A field of the row's source row (staging and shape A lines only).
QString campoOrigem(const RegistroSim &r, const QString &campo)
{
    return r.origem()->text(campo);
}

bool pseudoRegistro(const RegistroSim &r)
{
    return r.origem()->integer(QStringLiteral("PSEUDO")) != 0;
}

// Line-only elements: a source field as it is, "0" followed by it, a staged
// column cleaned by RemoveCaracteresInvalidos, a staged amount in cents form.
ElementoSim linhaDoCampo(const QString &campo)
{
    return elemento::linha(FormaLinhaSim::Texto,
                 [campo](ExecucaoRegistroSim &, const RegistroSim &r) { return QVariant(campoOrigem(r, campo)); });
}

ElementoSim linhaComZero(const QString &campo)
{
    return elemento::linha(FormaLinhaSim::Texto,
                 [campo](ExecucaoRegistroSim &, const RegistroSim &r) { return QVariant(u'0' + campoOrigem(r, campo)); });
}

ElementoSim limpo(const QString &coluna)
{
    return elemento::linha(FormaLinhaSim::Texto, [coluna](ExecucaoRegistroSim &, const RegistroSim &r) {
        return QVariant(RemoveCaracteresInvalidos(r.text(coluna)));
    });
}

ElementoSim centavos(const QString &coluna)
{
    return elemento::linha(FormaLinhaSim::Bruto, [coluna](ExecucaoRegistroSim &, const RegistroSim &r) {
        return QVariant(ValorCentavosOrcamentoSim(r.money(coluna)));
    });
}

// The group and detail code of a resource source: from the 2019 exercise on
// the code's first character and the nine after it, before that the source
// registry's FONVINCULACAO and FONESPECIFICACAO.
ElementoSim grupoFonteOrcamento(const QString &coluna, const QString &campoCodigo)
{
    return elemento::texto(coluna, [campoCodigo](ExecucaoRegistroSim &e, const RegistroSim &r) {
        return QVariant(e.contexto().Exercicio >= 2019 ? campoOrigem(r, campoCodigo).left(1)
                                                       : campoOrigem(r, QStringLiteral("FONVINCULACAO")));
    });
}

ElementoSim especificaFonteOrcamento(const QString &coluna, const QString &campoCodigo)
{
    return elemento::texto(coluna, [campoCodigo](ExecucaoRegistroSim &e, const RegistroSim &r) {
        return QVariant(e.contexto().Exercicio >= 2019 ? campoOrigem(r, campoCodigo).mid(1, 9)
                                                       : campoOrigem(r, QStringLiteral("FONESPECIFICACAO")));
    });
}

// A kind of the submission: its code and the municipality (staged only), the
// exercise, its own elements, then the competence 00YYYY. A line that takes
// the exercise from the window rather than from the row keeps the stored one
// out of it.
std::vector<ElementoSim> elementosOrcamento(const QString &prefixo, const QString &codigo, bool exercicioDaJanela,
                                            std::initializer_list<ElementoSim> proprios)
{
    std::vector<ElementoSim> r = elemento::cabecalho(prefixo, codigo);
    const QString coluna = prefixo + QStringLiteral("_EXERCICIO");
    if (exercicioDaJanela) {
        r.push_back(elemento::gravado(elemento::exercicio(coluna)));
        r.push_back(elemento::linha(FormaLinhaSim::Bruto, [](ExecucaoRegistroSim &e, const RegistroSim &) {
            return QVariant(e.contexto().anoCompetencia() + QStringLiteral("00"));
        }));
    } else {
        r.push_back(elemento::exercicio(coluna));
    }
    r.insert(r.end(), proprios);
    r.push_back(elemento::competencia(prefixo + QStringLiteral("_COMPETENCIA")));
    return r;
}

// 1 when the unit (organ and unit expressions of the source) is in SIM_UO104
// under the competence :COMPETENCIA, as UNIDADE_NO_HISTORICO.
QString unidadeNoHistoricoSql(const QString &orgao, const QString &unidade)
{
    return QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM SIM_UO104 UH WHERE UH.UO_CODIGO_ORGAO = %1 AND "
                          "UH.UO_CODIGO_UNIDADE = %2 AND UH.UO_COMPETENCIA = :COMPETENCIA) THEN 1 ELSE 0 END "
                          "AS UNIDADE_NO_HISTORICO")
        .arg(orgao, unidade);
}

bool unidadeNoHistorico(const RegistroSim &r)
{
    return r.origem()->integer(QStringLiteral("UNIDADE_NO_HISTORICO")) != 0;
}

}

QString ValorCentavosOrcamentoSim(const Currency &valor)
{
    const std::int64_t centavos = valor.roundedToCents().cents();
    const bool negativo = centavos < 0;
    QString t = QString::number(negativo ? -centavos : centavos).rightJustified(3, u'0');
    t.insert(t.size() - 2, u'.');
    return negativo ? u'-' + t : t;
}

DescricaoRegistroSim HistoricoLeiOrcamentoDO200()
{
    using F = FormaLinhaSim;
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("200"), QStringLiteral("DO"), QStringLiteral("ORC"), QStringLiteral("DADOS DO ORÇAMENTO"),
                 QString(), QString()};
    d.tabela = QStringLiteral("SIM_DO200");
    d.colunaCompetencia = QStringLiteral("DO_COMPETENCIA");
    d.leituraTodas = true;
    return ReescritaSim(d, InicioLinhaSim::Municipio,
                        elemento::lidos({{"DO_EXERCICIO", F::Bruto},
                                         {"DO_NUMERO_LEI", F::Texto},
                                         {"DO_TOTAL_FIXADO", F::Valor},
                                         {"DO_PERCENT_SUPEMENTA", F::Valor},
                                         {"DO_VALOR_TOTAL_SUPLEMENTA", F::Valor},
                                         {"DO_DATA_ENVIO", F::Bruto},
                                         {"DO_DATA_APROVA", F::Bruto},
                                         {"D0_DAT_PUBLICACAO", F::Bruto}}));
}

std::optional<QString> CompetenciaBloqueadaOrcamentoSim(platform::Database &db, const QString &ano,
                                                        bool qualquerAno)
{
    auto f = db.query(QStringLiteral("SELECT FERDATA FROM FERIADO WHERE FERTIPO = 99 AND FERSITUACAO = '2' "
                                     "AND EXTRACT(YEAR FROM FERDATA) = :ANO ORDER BY FERDATA"));
    f.bind(QStringLiteral("ANO"), ano.toInt()).exec();
    if (f.next())
        return f.value(QStringLiteral("FERDATA")).toDate().toString(QStringLiteral("MM/yyyy"));

    QString sql = QStringLiteral("SELECT MESANO FROM SIM_ARQUIVOS WHERE CODARQ = '000' AND ORDEM = 'S'");
    if (!qualquerAno)
        sql += QStringLiteral(" AND SUBSTRING(MESANO FROM 3 FOR 4) = :ANO");
    sql += QStringLiteral(" ORDER BY SUBSTRING(MESANO FROM 3 FOR 4), MESANO");
    auto m = db.query(sql);
    if (!qualquerAno)
        m.bind(QStringLiteral("ANO"), ano);
    m.exec();
    if (m.next()) {
        const QString mesano = m.text(QStringLiteral("MESANO"));
        return mesano.left(2) + u'/' + mesano.mid(2);
    }
    return std::nullopt;
}

GeracaoOrcamentoSim::GeracaoOrcamentoSim(SimContexto &ctx, platform::Database &db, LigacoesOrcamentoSim ligacoes)
    : m_ctx(ctx), m_db(db), m_ligacoes(std::move(ligacoes))
{
}

void GeracaoOrcamentoSim::para(const QString &mensagem)
{
    MostraAviso(mensagem);
    platform::silentAbort();
}

void GeracaoOrcamentoSim::fimDeEtapa()
{
    ++m_etapas;
    if (m_ctx.mostraProgressoGeral)
        m_ctx.mostraProgressoGeral(m_etapas * 100 / 8);
}

void GeracaoOrcamentoSim::achado(const QString &tabela, const QString &relacao, const QString &campo, int linha,
                                 const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2)
{
    InsereErroSim(m_db, QVariant(), tabela, relacao, campo, erro, ocorrencia1, ocorrencia2, linha);
}

void GeracaoOrcamentoSim::erro(const QString &tabela, const QString &relacao, const QString &campo, int linha,
                               const QString &mensagem, const QString &ocorrencia1, const QString &ocorrencia2)
{
    GravaErroSim(m_ctx, m_db, OcorrenciaErro, tabela, relacao, campo, mensagem, ocorrencia1, ocorrencia2, linha);
}

void GeracaoOrcamentoSim::registra(const QString &arquivo, const QString &nome, int linhas,
                                   const Currency &somatorio)
{
    m_db.exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, NOME, SOMATORIO, MESANO) "
                             "VALUES (:LINHAS, :ARQUIVO, :NOME, :SOMATORIO, :MESANO)"),
              {{QStringLiteral("LINHAS"), QString::number(linhas)},
               {QStringLiteral("ARQUIVO"), arquivo},
               {QStringLiteral("NOME"), nome},
               {QStringLiteral("SOMATORIO"), SomatorioSim(somatorio)},
               {QStringLiteral("MESANO"), competencia()}});
}

void GeracaoOrcamentoSim::alteracoesDeEstrutura()
{
    // Each statement may fail because the column or the key is there already
    // (the drop, because the key is missing); any other failure is shown and
    // the run goes on.
    QString erro;
    if (!m_db.execSchema(QStringLiteral("ALTER TABLE SIM_RE201 ADD RE_CD_RUBRICA_COM VARCHAR(3) NOT NULL"), &erro)
        && !m_db.columnExists(QStringLiteral("SIM_RE201"), QStringLiteral("RE_CD_RUBRICA_COM")))
        MostraAviso(QStringLiteral("Não foi possível incluir a coluna RE_CD_RUBRICA_COM em SIM_RE201: ") + erro);
    m_db.execSchema(QStringLiteral("ALTER TABLE SIM_RE201 DROP CONSTRAINT PK_SIM_RE201"));
    if (!m_db.execSchema(QStringLiteral("ALTER TABLE SIM_RE201 ADD CONSTRAINT PK_SIM_RE201 PRIMARY KEY "
                                        "(RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, "
                                        "RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM)"),
                         &erro)
        && !m_db.exists(QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = "
                                       "'PK_SIM_RE201'")))
        MostraAviso(QStringLiteral("Não foi possível criar a chave PK_SIM_RE201 de SIM_RE201: ") + erro);
}

void GeracaoOrcamentoSim::apagaOrcamento()
{
    apagaTabelas(m_db, TabelasDoOrcamento());
}

// --- Consistency checks ------------------------------------------------------

Currency GeracaoOrcamentoSim::verifica()
{
    const auto soma = [this](const char *sql) {
        return Currency::fromVariant(m_db.scalar(QString::fromLatin1(sql)));
    };
    const auto br = [](const Currency &c) { return c.formatBr(); };
    const auto achadoErro = [this](const QString &tabela, const QString &relacao, const QString &campo,
                                   const QString &mensagem, const QString &o1, const QString &o2) {
        erro(tabela, relacao, campo, 0, mensagem, o1, o2);
    };

    const Currency d = soma("SELECT SUM(DOTVALOR) FROM DOTACOES");
    const Currency r = soma("SELECT SUM(ORCPREVISAO) FROM ORCAMENTORECEITA");
    m_despesa = d;
    if (d != r)
        para(QStringLiteral("Diferença! ") + br(d - r) + QStringLiteral("  Despesa Fixada (") + br(d) +
             QStringLiteral(") difere da Receita Prevista (") + br(r) + u')');
    if (!platform::prompt().question(QStringLiteral("Valor do Orçamento"),
                                     QStringLiteral("  Despesa Fixada (") + br(d) +
                                         QStringLiteral(")  Receita Prevista (") + br(r) +
                                         QStringLiteral(") Confirma Valores?"),
                                     true, platform::PromptIcon::Question))
        platform::silentAbort();

    const Currency p = soma("SELECT SUM(DPFVALOR) FROM DOTACOESPORFONTE");
    if (p != d)
        para(QStringLiteral("Diferença! ") + br(d - p) + QStringLiteral("  Despesa Fixada (") + br(d) +
             QStringLiteral(") difere da Despesa p/Fonte (") + br(p) + u')');

    const QString tabelaReceita = QStringLiteral("Orçamento Receita");
    {
        auto q = m_db.query(QStringLiteral("SELECT O.ORCCOD, O.ORCNATUREZARECEITA FROM ORCAMENTORECEITA O WHERE NOT "
                                           "EXISTS (SELECT 1 FROM NATUREZARECEITA N WHERE N.NATCOD = "
                                           "O.ORCNATUREZARECEITA)"));
        q.exec();
        while (q.next())
            achadoErro(tabelaReceita, QStringLiteral("Natureza Receita"), QStringLiteral("Classificação"),
                       QStringLiteral("Clasisficação da Receita não localizada na tabela Natureza da Receita"),
                       q.text(QStringLiteral("ORCNATUREZARECEITA")), q.text(QStringLiteral("ORCCOD")));
    }

    struct Fonte {
        const char *condicao;
        bool exigeCadastro;
        const char *mensagem;
    };
    static const Fonte fontes[] = {
        {"DPFCODFONTE = '1500100100'", true,
         "Fonte de Recurso  1500100100-Receitas de Impostos e de Transferência de Impostos - Educação 25% Ausente "
         "no Orçamento"},
        {"DPFCODFONTE = '1500100200'", true,
         "Fonte de Recurso  1500100200-Receitas de Impostos e de Transferência de Impostos - Saúde Ausente no "
         "Orçamento"},
        {"DPFCODFONTE LIKE '160%' AND DPFCODFONTE <> '1609999999'", false,
         "Fonte de Recurso  160XXXXXXX-Transferência de Recursos do Sistema Único de Saúde - SUS Ausente no "
         "Orçamento"},
        {"DPFCODFONTE LIKE '15%'", false,
         "Fonte de Recurso  15XXXXXXX-Transferência de Recursos do Fundo Nacional do Desenvolvimento da Educação - "
         "FNDE Ausente no Orçamento"},
        {"DPFCODFONTE = '1750000000'", true,
         "Fonte de Recurso  1750000000-Contribuição de Intervenção do Domínio Econômico - CIDE Ausente no "
         "Orçamento"},
        {"DPFCODFONTE = '1751000000'", true,
         "Fonte de Recurso  1751000000-Contribuição para o Custeio dos Serviços de Iluminação Pública - COSIP "
         "Ausente no Orçamento"},
        {"DPFCODFONTE = '1540107000'", false,
         "Fonte de Recurso  1540107000-Transferências do FUNDEB - 70 % Ausente no Orçamento"},
        {"DPFCODFONTE = '1540000000'", false,
         "Fonte de Recurso  1540000000-Transferências do FUNDEB - 30 % Ausente no Orçamento"},
    };
    const bool temCadastro = m_db.exists(QStringLiteral("SELECT 1 FROM FONTERECURSO"));
    for (const Fonte &f : fontes) {
        const bool ha = m_db.exists(QStringLiteral("SELECT 1 FROM DOTACOESPORFONTE WHERE ") +
                                    QString::fromLatin1(f.condicao));
        if (!ha || (f.exigeCadastro && !temCadastro))
            para(QString::fromUtf8(f.mensagem));
    }

    {
        auto q = m_db.query(QStringLiteral("SELECT O.ORCCOD, O.ORCNATUREZARECEITA, O.ORCPREVISAO, "
                                           "(SELECT COUNT(*) FROM PREVISAOFONTERECEITA P WHERE "
                                           "P.PREORCAMENTORECEITA = O.ORCCOD) AS FONTES, "
                                           "(SELECT SUM(P.PREVALOR) FROM PREVISAOFONTERECEITA P WHERE "
                                           "P.PREORCAMENTORECEITA = O.ORCCOD) AS VALORFONTES "
                                           "FROM ORCAMENTORECEITA O"));
        q.exec();
        while (q.next()) {
            const QString natureza = q.text(QStringLiteral("ORCNATUREZARECEITA"));
            const Currency previsao = q.money(QStringLiteral("ORCPREVISAO"));
            if (previsao.isZero())
                achadoErro(tabelaReceita, QString(), QStringLiteral("Previsão"),
                           QStringLiteral("Registro com previsão ZERO"), natureza, natureza);
            if (q.integer(QStringLiteral("FONTES")) == 0)
                achadoErro(tabelaReceita, QStringLiteral("Previsão p/ Fonte"), QStringLiteral("Fonte"),
                           QStringLiteral("Registro sem previsão p/ Fonte"), natureza, natureza);
            else if (q.money(QStringLiteral("VALORFONTES")) != previsao)
                achadoErro(tabelaReceita, QStringLiteral("Previsão p/ Fonte"), QStringLiteral("Valor Fonte"),
                           QStringLiteral("Valor da Previsão difere do Valor das Fontes"), natureza, natureza);
        }
    }

    const Currency pf = soma("SELECT SUM(PREVALOR) FROM PREVISAOFONTERECEITA");
    if (pf != r)
        para(QStringLiteral("Diferença! ") + br(r - pf) + QStringLiteral(" Previsão da Receita (") + br(r) +
             QStringLiteral(") difere da Previsão p/Fonte (") + br(pf) + u')');

    {
        const QString tabelaDespesa = QStringLiteral("Orçamento Despesa");
        auto q = m_db.query(QStringLiteral("SELECT D.DOTREDUZIDO, D.DOTVALOR, "
                                           "(SELECT COUNT(*) FROM DOTACOESPORFONTE P WHERE P.DPFREDUZIDO = "
                                           "D.DOTREDUZIDO) AS FONTES, "
                                           "(SELECT SUM(P.DPFVALOR) FROM DOTACOESPORFONTE P WHERE P.DPFREDUZIDO = "
                                           "D.DOTREDUZIDO) AS VALORFONTES FROM DOTACOES D"));
        q.exec();
        while (q.next()) {
            const QString reduzido = q.text(QStringLiteral("DOTREDUZIDO"));
            const Currency valor = q.money(QStringLiteral("DOTVALOR"));
            if (valor.isZero())
                achadoErro(tabelaDespesa, QString(), QStringLiteral("Doatação"),
                           QStringLiteral("Registro com dotação ZERO"), reduzido, reduzido);
            if (q.integer(QStringLiteral("FONTES")) == 0)
                achadoErro(tabelaDespesa, QStringLiteral("Doatação p/ Fonte"), QStringLiteral("Fonte"),
                           QStringLiteral("Registro sem Doatação p/ Fonte"), reduzido, reduzido);
            else if (q.money(QStringLiteral("VALORFONTES")) != valor)
                achadoErro(tabelaDespesa, QStringLiteral("Doatação p/ Fonte"), QStringLiteral("Valor Fonte"),
                           QStringLiteral("Valor da Dotação difere dd Dotação p/Fontes"), reduzido, reduzido);
        }
    }

    if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_ERROS WHERE MODULO IS NULL"))) {
        if (m_ligacoes.abreRelatorioErros)
            m_ligacoes.abreRelatorioErros();
        platform::silentAbort();
    }

    if (!m_db.exists(QStringLiteral("SELECT 1 FROM UNIDADEORCAMENTARIA WHERE UNDTIPOUNIDADEADM = '02'")))
        para(QStringLiteral("Nenhuma Unidade do Tipo 02-Câmara Municipal"));
    if (!m_db.exists(QStringLiteral("SELECT 1 FROM ORGAO WHERE ORGTIPOUNIDADEADM = '02'")))
        para(QStringLiteral("Nenhuma Órgão do Tipo 02-Câmara Municipal"));

    QStringList indiretas;
    auto q = m_db.query(QStringLiteral("SELECT UNDUNIFICADO FROM UNIDADEORCAMENTARIA WHERE UNDTIPOADM = 2 AND "
                                       "(UNDTIPOUNIDADEADM IS NULL OR UNDTIPOUNIDADEADM <> '02')"));
    q.exec();
    while (q.next())
        indiretas << q.text(QStringLiteral("UNDUNIFICADO"));
    if (indiretas.isEmpty())
        MostraAviso(QStringLiteral("Nenhuma Unidade Orçamentária foi indicada que entregaria o SIM separadamente, "
                                   "portanto somente a Câmara Muncipal poderá entregar o SIM seperadamente"));
    else
        MostraAviso(QStringLiteral("As seguintes Unidade Orçamentária estão definidas com Adminstração Indireta, "
                                   "portanto deverão elaborar o SIM separadamente. ") +
                    indiretas.join(u'-'));
    return d;
}

// --- The record steps ------------------------------------------------------------

// One step of the submission on the record-writer frame: its own file name
// <KK><YYYY>01.<EXT> in the output folder, saved even without a line and
// registered with the kind's title and line count.
DescricaoRegistroSim GeracaoOrcamentoSim::descricao(const TipoArquivoSim &tipo, const QString &titulo,
                                                    const QString &passo, const QString &tabela)
{
    DescricaoRegistroSim d;
    d.arquivo = tipo;
    d.titulo = titulo;
    d.passo = passo;
    d.tabela = tabela;
    d.colunaCompetencia = tipo.prefixo + QStringLiteral("_COMPETENCIA");
    d.competencia = competencia();
    d.destino = DestinoArquivoSim::Proprio;
    d.registraSemLinhas = true;
    d.nomeArquivo = NomeArquivoOrcamentoSim(tipo.prefixo, ano().toInt(), tipo.extensao);
    d.registra = [this, nome = tipo.nome](ExecucaoRegistroSim &e, const QString &arquivo) {
        registra(arquivo, nome, e.linhas());
    };
    d.aoIniciar = [this](ExecucaoRegistroSim &) { m_ctx.progressoItens(0, 0); };
    d.fimDoPasso = [this](ExecucaoRegistroSim &) { fimDeEtapa(); };
    return d;
}

// The expense files are held back once the run has counted a finding.
void GeracaoOrcamentoSim::retemComAchados(DescricaoRegistroSim &d)
{
    d.retemArquivo = [this](ExecucaoRegistroSim &) { return m_achados > 0; };
}

void GeracaoOrcamentoSim::achadoContado(const QString &tabela, const QString &relacao, const QString &campo,
                                        int linha, const QString &erro, const QString &ocorrencia1,
                                        const QString &ocorrencia2)
{
    achado(tabela, relacao, campo, linha, erro, ocorrencia1, ocorrencia2);
    ++m_achados;
}

// --- Step 1: budget law ---------------------------------------------------------

void GeracaoOrcamentoSim::passoLei()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("200"), QStringLiteral("DO"), QStringLiteral("ORC"),
                                        QStringLiteral("DADOS DO ORÇAMENTO"), QString(), QString()},
                                       QStringLiteral("Dados do Orçamento"), QStringLiteral("1/8"),
                                       QStringLiteral("SIM_DO200"));
    d.registraSemLinhas = false;
    d.aoIniciar = [this](ExecucaoRegistroSim &) {
        m_ctx.progressoItens(0, 0);
        if (!m_db.exists(QStringLiteral("SELECT 1 FROM LEIMUNICIPAL")))
            para(QStringLiteral("Falta Informar Dados da Lei Orçamentária Anual-LOA. "));
    };
    d.origem = [](const SimContexto &) { return ConsultaSim{QStringLiteral("SELECT * FROM LEIMUNICIPAL"), {}}; };
    // A law without a number stays null, for the table's key to refuse it.
    ElementoSim numero = elemento::texto(QStringLiteral("DO_NUMERO_LEI"), QStringLiteral("LEINUMERO"));
    numero.tipo = TipoElementoSim::Original;
    d.elementos = elementosOrcamento(
        QStringLiteral("DO"), QStringLiteral("200"), false,
        {numero,
         elemento::valor(QStringLiteral("DO_TOTAL_FIXADO"),
                         [this](ExecucaoRegistroSim &, const RegistroSim &) { return QVariant::fromValue(m_despesa); }),
         elemento::valor(QStringLiteral("DO_PERCENT_SUPEMENTA"), QStringLiteral("LEIPERCENTUAL")),
         elemento::valor(QStringLiteral("DO_VALOR_TOTAL_SUPLEMENTA"),
                         [this](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant::fromValue(
                                 percentualDe(r.money(QStringLiteral("DO_PERCENT_SUPEMENTA")), m_despesa));
                         }),
         elemento::data(QStringLiteral("DO_DATA_ENVIO"), QStringLiteral("LEIDATAENVIOCAM")),
         elemento::data(QStringLiteral("DO_DATA_APROVA"), QStringLiteral("LEIDATAAPROVACAM")),
         elemento::data(QStringLiteral("D0_DAT_PUBLICACAO"), QStringLiteral("LEIDATA"))});
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &lei, const ColunasSim &,
                           const QString &textoBanco, int n) -> std::optional<AchadoSim> {
        const QString numero = lei.text(QStringLiteral("LEINUMERO"));
        const QString gestor = QStringLiteral("Gestor");
        if (ClassificaRecusaSim(textoBanco) == RecusaSim::ChavePrimaria)
            return AchadoSim{OcorrenciaAviso, gestor, gestor, QString(), QStringLiteral("Registro já Existe no Banco"),
                             numero, numero, n};
        return AchadoSim{OcorrenciaErro, gestor, gestor, QString(), textoBanco, numero, numero, n};
    };
    d.pasta = [this](ExecucaoRegistroSim &) {
        if (m_ctx.TipoEntidadeSim > 2) {
            // Without an alternate folder yet the file stays in the output folder.
            const QString alternativa = PastaAlternativaSimDe(m_ctx);
            if (!alternativa.isEmpty()) {
                m_ctx.GravouPastaAlternativa = true;
                return alternativa;
            }
        }
        return m_ctx.PastaSaida;
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

// --- Steps 2 and 3: organs and units -----------------------------------------------

void GeracaoOrcamentoSim::passoOrgaos()
{
    const bool prefeitura = m_ctx.TipoEntidadeSim == 1;
    int contagem = 0, tipoPrefeitura = 0, tipoCamara = 0;

    DescricaoRegistroSim d = descricao({QStringLiteral("103"), QStringLiteral("OR"), QStringLiteral("BAS"),
                                        QStringLiteral("ORGAOS"), QString(), QString()},
                                       QStringLiteral("Órgãos Municipais"), QStringLiteral("2/8"),
                                       QStringLiteral("SIM_OR103"));
    d.forma = FormaEscritorSim::A;
    d.origem = [prefeitura](const SimContexto &) {
        QString sql = QStringLiteral("SELECT 0 AS PSEUDO, ORGCODIGO, ORGTIPOUNIDADEADM, ORGNOME, ORGCNPJ, ORGENDERECO, "
                                     "ORGCEP, ORGFONE, ORGFAX, ORGEMAIL FROM ORGAO");
        // A prefeitura's own organ "AA" comes last, with the contacts of its
        // first organ of type 03 (empty without one).
        if (prefeitura)
            sql += QStringLiteral(" UNION ALL SELECT 1, 'AA', '00', 'Prefeitura Municipal', P.ORGCNPJ, P.ORGENDERECO, "
                                  "P.ORGCEP, P.ORGFONE, P.ORGFAX, P.ORGEMAIL FROM RDB$DATABASE LEFT JOIN "
                                  "(SELECT FIRST 1 * FROM ORGAO WHERE ORGTIPOUNIDADEADM = '03') P ON 1 = 1");
        return ConsultaSim{sql, {}};
    };
    d.elementos = elementosOrcamento(
        QStringLiteral("OR"), QStringLiteral("103"), false,
        {elemento::texto(QStringLiteral("OR_CODIGO_ORGAO"), QStringLiteral("ORGCODIGO")),
         elemento::texto(QStringLiteral("OR_TIPO_UNIDADE"), QStringLiteral("ORGTIPOUNIDADEADM")),
         elemento::gravado(elemento::texto(QStringLiteral("OR_NOME"), QStringLiteral("ORGNOME"))),
         limpo(QStringLiteral("OR_NOME")),
         elemento::texto(QStringLiteral("OR_CNPJ"), QStringLiteral("ORGCNPJ")),
         elemento::gravado(elemento::texto(QStringLiteral("OR_ENDERECO"), QStringLiteral("ORGENDERECO"))),
         limpo(QStringLiteral("OR_ENDERECO")),
         elemento::texto(QStringLiteral("OR_CEP"), QStringLiteral("ORGCEP")),
         // The table keeps 11 characters of the phone, the file all of them.
         elemento::gravado(elemento::texto(QStringLiteral("OR_FONE"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                               return QVariant(campoOrigem(r, QStringLiteral("ORGFONE")).left(11));
                                           })),
         linhaComZero(QStringLiteral("ORGFONE")),
         elemento::gravado(elemento::texto(QStringLiteral("OR_FAX"), QStringLiteral("ORGFAX"))),
         linhaComZero(QStringLiteral("ORGFAX")),
         elemento::texto(QStringLiteral("OR_EMAIL"), QStringLiteral("ORGEMAIL"))});
    d.verifica = [&, this](ExecucaoRegistroSim &e, RegistroSim &r) {
        const QString codigo = r.text(QStringLiteral("OR_CODIGO_ORGAO"));
        if (e.existe(QStringLiteral("SIM_OR103"),
                     {{QStringLiteral("OR_CODIGO_ORGAO"), codigo}, {QStringLiteral("OR_COMPETENCIA"), competencia()}}))
            return false;
        if (!pseudoRegistro(r)) {
            const QString endereco = r.text(QStringLiteral("OR_ENDERECO"));
            const QString cep = r.text(QStringLiteral("OR_CEP"));
            const QString cnpj = r.text(QStringLiteral("OR_CNPJ"));
            const QString t = QStringLiteral("103");
            if (endereco.trimmed().size() < 10)
                achado(t, t, QStringLiteral("10"), contagem,
                       QStringLiteral("Endereço - Campo com tamanho menor do que o tamanho mínimo"), endereco, codigo);
            if (cep.trimmed().size() < 8)
                achado(t, t, QStringLiteral("10"), contagem,
                       QStringLiteral("CEP - Campo com tamanho menor do que o tamanho mínimo"), cep, codigo);
            if (!cgc(cnpj))
                achado(t, t, QStringLiteral("10"), contagem, QStringLiteral("CNPJ - Campo Inválido"), cnpj, codigo);
            ++contagem;   // the "AA" organ's line is not counted
        }
        const QString tipo = r.text(QStringLiteral("OR_TIPO_UNIDADE"));
        if (tipo == QLatin1String("00"))
            ++tipoPrefeitura;
        else if (tipo == QLatin1String("02"))
            ++tipoCamara;
        return true;
    };
    d.aposOrigem = [&, this](ExecucaoRegistroSim &) {
        if (prefeitura)
            verificaUnidadesPorTipo(QStringLiteral("103"), tipoPrefeitura, tipoCamara, contagem);
    };
    d.registra = [this, &contagem](ExecucaoRegistroSim &, const QString &arquivo) {
        registra(arquivo, QStringLiteral("ORGAOS"), contagem);
    };
    d.aoFinal = [this](ExecucaoRegistroSim &) { m_achados = 0; };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

// Exactly one unit of the prefeitura's type and one of the câmara's are allowed.
void GeracaoOrcamentoSim::verificaUnidadesPorTipo(const QString &tabela, int tipoPrefeitura, int tipoCamara,
                                                  int linha)
{
    if (tipoPrefeitura != 1)
        achado(tabela, tabela, QStringLiteral("5"), linha,
               QStringLiteral("Número de unidades tipo PREFEITURA difere do permitido"), QString(), QString());
    if (tipoCamara != 1)
        achado(tabela, tabela, QStringLiteral("10"), linha,
               QStringLiteral("Número de unidades tipo CÂMARA difere do permitido"), QString(), QString());
}

void GeracaoOrcamentoSim::passoUnidades()
{
    const bool prefeitura = m_ctx.TipoEntidadeSim == 1;
    int contagem = 0, tipoPrefeitura = 0, tipoCamara = 0;

    DescricaoRegistroSim d = descricao({QStringLiteral("104"), QStringLiteral("UO"), QStringLiteral("BAS"),
                                        QStringLiteral("UNIDADES ORCAMENTARIAS"), QString(), QString()},
                                       QStringLiteral("Unidades Orçamentárias"), QStringLiteral("3/8"),
                                       QStringLiteral("SIM_UO104"));
    d.forma = FormaEscritorSim::A;
    d.origem = [prefeitura](const SimContexto &) {
        // The stored type replaces the prefeitura's "00" by "03"; the file
        // keeps the registry's. FIXADO: the unit's appropriations.
        QString sql = QStringLiteral(
            "SELECT 0 AS PSEUDO, U.UNDCODORGAO, U.UNDCODIGO, U.UNDUNIFICADO, U.UNDNOME, U.UNDTIPOUNIDADEADM, "
            "CASE WHEN U.UNDTIPOUNIDADEADM = '00' THEN '03' ELSE U.UNDTIPOUNIDADEADM END AS TIPO_GRAVADO, "
            "U.UNDTIPOADM, CAST(CASE WHEN U.UNDTIPOADM = 2 THEN 'I' ELSE 'D' END AS VARCHAR(1)) AS ADMINISTRACAO, "
            "(SELECT SUM(D.DOTVALOR) FROM DOTACOES D WHERE D.DOTCODORGAO = U.UNDCODORGAO AND "
            "D.DOTCODUNIDADE = U.UNDCODIGO) AS FIXADO FROM UNIDADEORCAMENTARIA U");
        // A prefeitura's own unit "AA"/"AA" comes last, with the UNDTIPOADM of
        // the last unit read.
        if (prefeitura)
            sql += QStringLiteral(
                " UNION ALL SELECT 1, 'AA', 'AA', CAST(NULL AS VARCHAR(4)), 'Prefeitura Municipal', '00', '00', "
                "(SELECT FIRST 1 L.UNDTIPOADM FROM UNIDADEORCAMENTARIA L ORDER BY L.UNDCODORGAO DESC, "
                "L.UNDCODIGO DESC), 'D', CAST(NULL AS NUMERIC(18,4)) FROM RDB$DATABASE");
        return ConsultaSim{sql + QStringLiteral(" ORDER BY 1, 2, 3"), {}};
    };
    d.elementos = elementosOrcamento(
        QStringLiteral("UO"), QStringLiteral("104"), false,
        {elemento::texto(QStringLiteral("UO_CODIGO_ORGAO"), QStringLiteral("UNDCODORGAO")),
         elemento::texto(QStringLiteral("UO_CODIGO_UNIDADE"), QStringLiteral("UNDCODIGO")),
         elemento::gravado(elemento::texto(QStringLiteral("UO_TIPO_UNIDADE"), QStringLiteral("TIPO_GRAVADO"))),
         linhaDoCampo(QStringLiteral("UNDTIPOUNIDADEADM")),
         elemento::texto(QStringLiteral("UO_NOME"), QStringLiteral("UNDNOME")),
         elemento::gravado(elemento::texto(QStringLiteral("UO_TIPO_ADM"), QStringLiteral("UNDTIPOADM"))),
         linhaDoCampo(QStringLiteral("ADMINISTRACAO"))});
    d.verifica = [&, this](ExecucaoRegistroSim &e, RegistroSim &r) {
        const QString orgao = r.text(QStringLiteral("UO_CODIGO_ORGAO"));
        const QString unidade = r.text(QStringLiteral("UO_CODIGO_UNIDADE"));
        if (e.existe(QStringLiteral("SIM_UO104"), {{QStringLiteral("UO_CODIGO_ORGAO"), orgao},
                                                   {QStringLiteral("UO_CODIGO_UNIDADE"), unidade},
                                                   {QStringLiteral("UO_COMPETENCIA"), competencia()}}))
            return false;
        if (!pseudoRegistro(r)) {
            const QString nome = r.text(QStringLiteral("UO_NOME"));
            const QString unificado = campoOrigem(r, QStringLiteral("UNDUNIFICADO"));
            const QString t = QStringLiteral("104");
            if (!e.existe(QStringLiteral("SIM_OR103"),
                          {{QStringLiteral("OR_CODIGO_ORGAO"), orgao}, {QStringLiteral("OR_COMPETENCIA"), competencia()}}))
                achado(t, QStringLiteral("103"), QStringLiteral("4"), contagem,
                       QStringLiteral("Órgao - Não localizado na tabela de Órgãos"), orgao, unificado);
            if (nome.trimmed().size() < 5)
                achado(t, t, QStringLiteral("10"), contagem,
                       QStringLiteral("Nome da Unidade - Campo com tamanho menor do que o tamanho mínimo"), nome,
                       unificado);
            if (campoOrigem(r, QStringLiteral("UNDTIPOUNIDADEADM")) == QLatin1String("00"))
                achado(t, t, QStringLiteral("6"), contagem,
                       QStringLiteral("Tipo de unidade Administrativa reservada apenas para prefeitura. "), nome,
                       unificado);
            const bool semFixacao = r.origem()->money(QStringLiteral("FIXADO")) <= Currency();
            if (semFixacao)
                erro(QStringLiteral("104-U.O."), QStringLiteral("104-U.O."), QString(), 1,
                     QStringLiteral("Unidade Orçamentária sem valor de fixação para despesa "), QStringLiteral("0,00"),
                     nome + u'-' + unificado);
            // Counted, but left out of the table and the file.
            ++contagem;
            if (semFixacao)
                return false;
        }
        const QString tipo = r.text(QStringLiteral("UO_TIPO_UNIDADE"));
        if (tipo == QLatin1String("00"))
            ++tipoPrefeitura;
        else if (tipo == QLatin1String("02"))
            ++tipoCamara;
        return true;
    };
    d.aposOrigem = [&, this](ExecucaoRegistroSim &) {
        if (prefeitura)
            verificaUnidadesPorTipo(QStringLiteral("104"), tipoPrefeitura, tipoCamara, contagem);
    };
    d.registra = [this, &contagem](ExecucaoRegistroSim &, const QString &arquivo) {
        registra(arquivo, QStringLiteral("UNIDADES ORCAMENTARIAS"), contagem);
    };
    d.aoFinal = [this](ExecucaoRegistroSim &) { m_achados = 0; };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

// --- Steps 4 to 8: revenue and expense ------------------------------------------------

void GeracaoOrcamentoSim::passoReceita()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("201"), QStringLiteral("RE"), QStringLiteral("ORC"), QString(), QString(), QString()},
                                       QStringLiteral("Orçamento Receita"), QStringLiteral("4/8"),
                                       QStringLiteral("SIM_RE201"));
    // The revenue file is saved but not registered.
    d.registra = nullptr;
    d.origem = [this](const SimContexto &) {
        // TIPO_UNIDADE_UO: the unit's stored type, "" when it has none, null
        // when the unit is not in the history.
        return ConsultaSim{
            QStringLiteral(
                "SELECT O.ORCCOD, O.ORCNATUREZARECEITA, O.ORCORGAO, O.ORCUNIDADE, O.ORCORGAOUNIDADE, O.ORCNOME, "
                "P.PREFONTERECURSO, P.PREVALOR, F.FONCOD, F.FONVINCULACAO, F.FONESPECIFICACAO, "
                "(SELECT FIRST 1 COALESCE(UH.UO_TIPO_UNIDADE, '') FROM SIM_UO104 UH WHERE UH.UO_CODIGO_ORGAO = "
                "O.ORCORGAO AND UH.UO_CODIGO_UNIDADE = O.ORCUNIDADE AND UH.UO_COMPETENCIA = :COMPETENCIA) "
                "AS TIPO_UNIDADE_UO FROM ORCAMENTORECEITA O "
                "JOIN PREVISAOFONTERECEITA P ON P.PREORCAMENTORECEITA = O.ORCCOD "
                "JOIN FONTERECURSO F ON P.PREFONTERECURSO = F.FONCOD "
                "JOIN NATUREZARECEITA N ON N.NATCOD = O.ORCNATUREZARECEITA WHERE P.PREVALOR <> 0"),
            {{QStringLiteral("COMPETENCIA"), competencia()}}};
    };
    // A unit of the prefeitura's type is sent as "AA".
    const auto daPrefeitura = [](const char *campo) {
        return [campo = QString::fromLatin1(campo)](ExecucaoRegistroSim &, const RegistroSim &r) {
            return QVariant(campoOrigem(r, QStringLiteral("TIPO_UNIDADE_UO")) == QLatin1String("00")
                                ? QStringLiteral("AA")
                                : campoOrigem(r, campo));
        };
    };
    const auto natureza = [](int inicio, int tamanho) {
        return [inicio, tamanho](ExecucaoRegistroSim &, const RegistroSim &r) {
            return QVariant(campoOrigem(r, QStringLiteral("ORCNATUREZARECEITA")).mid(inicio, tamanho));
        };
    };
    d.elementos = elementosOrcamento(
        QStringLiteral("RE"), QStringLiteral("201"), false,
        {elemento::texto(QStringLiteral("RE_CODIGO_ORGAO"), daPrefeitura("ORCORGAO")),
         elemento::texto(QStringLiteral("RE_CODIGO_UNIDADE"), daPrefeitura("ORCUNIDADE")),
         elemento::gravado(elemento::texto(QStringLiteral("RE_CODIGO_RUBRICA"), natureza(0, 12))),
         elemento::gravado(elemento::texto(QStringLiteral("RE_CD_RUBRICA_COM"), natureza(12, 3))),
         // The rubric and its complement, as one field.
         elemento::linha(FormaLinhaSim::Texto,
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(r.text(QStringLiteral("RE_CODIGO_RUBRICA"))
                                             + r.text(QStringLiteral("RE_CD_RUBRICA_COM")));
                         }),
         grupoFonteOrcamento(QStringLiteral("RE_GRUPO_FONTE"), QStringLiteral("PREFONTERECURSO")),
         especificaFonteOrcamento(QStringLiteral("RE_ESPECIFICA_FONTE"), QStringLiteral("PREFONTERECURSO")),
         elemento::texto(QStringLiteral("RE_DESCRICAO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             const QString nome = campoOrigem(r, QStringLiteral("ORCNOME"));
                             const QString descricao = RemoveCaracteresInvalidos(nome);
                             return QVariant(nome.trimmed().size() < 5 ? QStringLiteral("Receita ") + descricao
                                                                       : descricao);
                         }),
         elemento::valor(QStringLiteral("RE_PREVISAO"), QStringLiteral("PREVALOR"))});
    d.verifica = [this](ExecucaoRegistroSim &, RegistroSim &r) {
        if (r.origem()->isNull(QStringLiteral("TIPO_UNIDADE_UO")))
            achadoContado(QStringLiteral("201"), QStringLiteral("104"), QStringLiteral("5"), 0,
                          QStringLiteral("Unidade - Não localizada na tabela de Unidades"),
                          campoOrigem(r, QStringLiteral("ORCORGAOUNIDADE")),
                          campoOrigem(r, QStringLiteral("ORCNATUREZARECEITA")));
        return true;
    };
    d.acumula = DescricaoRegistroSim::Acumulo{
        {QStringLiteral("RE_CODIGO_ORGAO"), QStringLiteral("RE_CODIGO_UNIDADE"), QStringLiteral("RE_CODIGO_RUBRICA"),
         QStringLiteral("RE_GRUPO_FONTE"), QStringLiteral("RE_ESPECIFICA_FONTE"), QStringLiteral("RE_CD_RUBRICA_COM"),
         QStringLiteral("RE_COMPETENCIA")},
        QStringLiteral("RE_PREVISAO")};
    d.recusaDetalhada = [this](ExecucaoRegistroSim &, const platform::Query &q, const ColunasSim &c,
                               const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString tabela = QStringLiteral("Orçamento Receita");
        const QString orgao = TextoColunaSim(c, QStringLiteral("RE_CODIGO_ORGAO"));
        const QString unidade = TextoColunaSim(c, QStringLiteral("RE_CODIGO_UNIDADE"));
        const QString rubrica = TextoColunaSim(c, QStringLiteral("RE_CODIGO_RUBRICA"));
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("U.O."), QString(),
                             QStringLiteral("Unidade Orçamentária Inexistente"), orgao + u'-' + unidade, rubrica, 0};
        case RecusaSim::ChavePrimaria:
            // The key leaves out the competence: a row of another competence
            // refuses this one, whose line would be missing from the file.
            ++m_achados;
            return AchadoSim{OcorrenciaErro, tabela, tabela, QString(), QStringLiteral("Registro já existe no Banco"),
                             QStringList{orgao, unidade, q.text(QStringLiteral("ORCNATUREZARECEITA")),
                                         q.text(QStringLiteral("FONVINCULACAO")),
                                         q.text(QStringLiteral("FONESPECIFICACAO"))}
                                 .join(u'-'),
                             rubrica + u'-' + q.text(QStringLiteral("FONCOD")), 0};
        case RecusaSim::Outra:
            // The row is lost to the file: the budget must not be sent so.
            ++m_achados;
            return AchadoSim{OcorrenciaErro, tabela, tabela, QString(), textoBanco, orgao + u'-' + unidade,
                             rubrica + u'-' + q.text(QStringLiteral("FONCOD")), 0};
        }
        return std::nullopt;
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

void GeracaoOrcamentoSim::passoDespesaCategoria()
{
    const QString nome = QStringLiteral("ORCAMENTO DE DESPESA POR CATEGORIA ECONOMICA");
    DescricaoRegistroSim d = descricao({QStringLiteral("202"), QStringLiteral("DE"), QStringLiteral("ORC"), nome, QString(), QString()},
                                       QStringLiteral("Despesa por Categoria Econômica"), QStringLiteral("5/8"),
                                       QStringLiteral("SIM_DE202"));
    retemComAchados(d);
    d.registra = [this, nome](ExecucaoRegistroSim &e, const QString &arquivo) {
        registra(arquivo, nome, e.linhas(), m_despesa);
    };
    d.origem = [this](const SimContexto &) {
        return ConsultaSim{QStringLiteral("SELECT D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTELEMENTO, D.DOTVALOR, N.NATNOME, ")
                               + unidadeNoHistoricoSql(QStringLiteral("D.DOTCODORGAO"), QStringLiteral("D.DOTCODUNIDADE"))
                               + QStringLiteral(" FROM DOTACOES D JOIN NATUREZADESPESA N ON D.DOTELEMENTO = N.NATCOD "
                                                "WHERE D.DOTVALOR > 0 ORDER BY D.DOTCODORGAO, D.DOTCODUNIDADE, "
                                                "D.DOTELEMENTO"),
                           {{QStringLiteral("COMPETENCIA"), competencia()}}};
    };
    d.elementos = elementosOrcamento(
        QStringLiteral("DE"), QStringLiteral("202"), true,
        {elemento::texto(QStringLiteral("DE_CODIGO_ORGAO"), QStringLiteral("DOTCODORGAO")),
         elemento::texto(QStringLiteral("DE_CODIGO_UNIDADE"), QStringLiteral("DOTCODUNIDADE")),
         elemento::texto(QStringLiteral("DE_CLASSIFICACAO"), QStringLiteral("DOTELEMENTO")),
         elemento::texto(QStringLiteral("DE_ELEMENTO"), QStringLiteral("NATNOME")),
         elemento::gravado(elemento::valor(QStringLiteral("DE_FIXADO"), QStringLiteral("DOTVALOR"))),
         elemento::linha(FormaLinhaSim::Bruto, [](ExecucaoRegistroSim &, const RegistroSim &r) {
             const Currency fixado = r.money(QStringLiteral("DE_FIXADO"));
             return QVariant(fixado > Currency() ? ValorCentavosOrcamentoSim(fixado) : QStringLiteral("0.00"));
         })});
    d.verifica = [this](ExecucaoRegistroSim &, RegistroSim &r) {
        const int n = r.sequencia();
        const QString orgao = r.text(QStringLiteral("DE_CODIGO_ORGAO"));
        const QString unidade = r.text(QStringLiteral("DE_CODIGO_UNIDADE"));
        const QString elemento = r.text(QStringLiteral("DE_CLASSIFICACAO"));
        const QString natureza = r.text(QStringLiteral("DE_ELEMENTO"));
        if (!unidadeNoHistorico(r))
            achadoContado(QStringLiteral("202"), QStringLiteral("103"), QStringLiteral("5"), n,
                          QStringLiteral("Elemento - Não localizado na tabela de Unidades"), orgao + unidade, elemento);
        if (natureza.trimmed().size() < 5)
            achadoContado(QStringLiteral("202"), QStringLiteral("202"), QStringLiteral("7"), n,
                          QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"), natureza,
                          elemento);
        return true;
    };
    d.acumula = DescricaoRegistroSim::Acumulo{{QStringLiteral("DE_CODIGO_ORGAO"), QStringLiteral("DE_CODIGO_UNIDADE"),
                                               QStringLiteral("DE_CLASSIFICACAO"), QStringLiteral("DE_COMPETENCIA")},
                                              QStringLiteral("DE_FIXADO")};
    ExecutaRegistroSim(d, m_ctx, m_db);
}

void GeracaoOrcamentoSim::passoProgramas()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("205"), QStringLiteral("PG"), QStringLiteral("ORC"),
                                        QStringLiteral("PROGRAMAS DE GOVERNO"), QString(), QString()},
                                       QStringLiteral("Programas de Governo "), QStringLiteral("6/8"),
                                       QStringLiteral("SIM_PG205"));
    retemComAchados(d);
    d.forma = FormaEscritorSim::A;
    d.origem = [](const SimContexto &) { return ConsultaSim{QStringLiteral("SELECT * FROM PROGRAMAS"), {}}; };
    d.elementos = elementosOrcamento(
        QStringLiteral("PG"), QStringLiteral("205"), false,
        {elemento::texto(QStringLiteral("PG_CODIGO"), QStringLiteral("PROCODIGO")),
         elemento::gravado(elemento::texto(QStringLiteral("PG_NOME"), QStringLiteral("PRONOME"))),
         limpo(QStringLiteral("PG_NOME"))});
    d.verifica = [this](ExecucaoRegistroSim &e, RegistroSim &r) {
        const QString codigo = r.text(QStringLiteral("PG_CODIGO"));
        const QString nome = r.text(QStringLiteral("PG_NOME"));
        if (e.existe(QStringLiteral("SIM_PG205"),
                     {{QStringLiteral("PG_CODIGO"), codigo}, {QStringLiteral("PG_COMPETENCIA"), competencia()}}))
            return false;
        if (nome.trimmed().size() < 5) {
            try {
                achado(QStringLiteral("205"), QStringLiteral("205"), QStringLiteral("5"), e.linhas(),
                       QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"), nome, codigo);
            } catch (const DatabaseError &erroBanco) {
                if (ClassificaRecusaSim(erroBanco.message()) != RecusaSim::ChavePrimaria)
                    erro(QStringLiteral("Programas"), QStringLiteral("Programas"), QString(), 100 + r.sequencia(),
                         erroBanco.message(), codigo, codigo);
            }
            ++m_achados;
        }
        return true;
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

void GeracaoOrcamentoSim::passoProjetos()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("203"), QStringLiteral("PA"), QStringLiteral("ORC"),
                                        QStringLiteral("ORCAMENTO DE DESPESA POR PROJETOS E ATIVIDADES"), QString(), QString()},
                                       QStringLiteral("Despesa por Projetos e Atividade"), QStringLiteral("7/8"),
                                       QStringLiteral("SIM_PA203"));
    retemComAchados(d);
    d.origem = [this](const SimContexto &) {
        // VALOR_PA: the appropriations of the same function, subfunction,
        // organ, unit, identification and programme.
        return ConsultaSim{
            QStringLiteral("SELECT P.*, (SELECT SUM(D.DOTVALOR) FROM DOTACOES D WHERE D.DOTCODFUNCAO = P.PRJFUNCAO AND "
                           "D.DOTCODSUBFUNCAO = P.PRJSUBFUNCAO AND D.DOTCODORGAO = P.PRJORGAO AND D.DOTCODUNIDADE = "
                           "P.PRJUNIDADE AND D.DOTNUMIDENT = P.PRJNUMIDENT AND D.DOTCODPROGRAMA = P.PRJPROGRAMA) "
                           "AS VALOR_PA, ")
                + unidadeNoHistoricoSql(QStringLiteral("P.PRJORGAO"), QStringLiteral("P.PRJUNIDADE"))
                + QStringLiteral(" FROM PROJETOSATIVIDADES P"),
            {{QStringLiteral("COMPETENCIA"), competencia()}}};
    };
    d.elementos = elementosOrcamento(
        QStringLiteral("PA"), QStringLiteral("203"), true,
        {elemento::texto(QStringLiteral("PA_CODIGO_ORGAO"), QStringLiteral("PRJORGAO")),
         elemento::texto(QStringLiteral("PA_CODIGO_UNIDADE"), QStringLiteral("PRJUNIDADE")),
         elemento::texto(QStringLiteral("PA_CODIGO_FUNCAO"), QStringLiteral("PRJFUNCAO")),
         elemento::texto(QStringLiteral("PA_CODIGO_SUBFUNCAO"), QStringLiteral("PRJSUBFUNCAO")),
         elemento::texto(QStringLiteral("PA_CODIGO_PROGRAMA"), QStringLiteral("PRJPROGRAMA")),
         elemento::texto(QStringLiteral("PA_CODIGO_PA"), QStringLiteral("PRJTIPO")),
         elemento::texto(QStringLiteral("PA_NUMERO_PA"), QStringLiteral("PRJCODIGO")),
         elemento::texto(QStringLiteral("PA_NUMERO_SUBPA"), QStringLiteral("PRJSUBCODIGO")),
         elemento::texto(QStringLiteral("PA_CODIGO_TIPO_ORCAMENTO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(TipoOrcamentoSim(r.text(QStringLiteral("PA_CODIGO_FUNCAO"))));
                         }),
         elemento::gravado(elemento::texto(QStringLiteral("PA_NOME_PA"), QStringLiteral("PRJNOME"))),
         limpo(QStringLiteral("PA_NOME_PA")),
         // The object, or the name when the object gives fewer than 20 characters.
         elemento::gravado(elemento::texto(QStringLiteral("PA_DESCRICAO_PA"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &r) {
                                               const QString objeto = RemoveCaracteresInvalidos(
                                                   campoOrigem(r, QStringLiteral("PRJOBJETO")).left(255));
                                               return QVariant(objeto.size() < 20 ? r.text(QStringLiteral("PA_NOME_PA"))
                                                                                  : objeto);
                                           })),
         limpo(QStringLiteral("PA_DESCRICAO_PA")),
         elemento::gravado(elemento::valor(QStringLiteral("PA_VALOR"), QStringLiteral("VALOR_PA"))),
         centavos(QStringLiteral("PA_VALOR"))});
    d.verifica = [this](ExecucaoRegistroSim &, RegistroSim &r) {
        const int n = r.sequencia();
        const QString ident = campoOrigem(r, QStringLiteral("PRJNUMIDENT"));
        const QString nome = r.text(QStringLiteral("PA_NOME_PA"));
        if (!unidadeNoHistorico(r))
            achadoContado(QStringLiteral("203"), QStringLiteral("103"), QStringLiteral("5"), n,
                          QStringLiteral("PA - Não localizado na tabela de Unidades"),
                          r.text(QStringLiteral("PA_CODIGO_ORGAO")) + r.text(QStringLiteral("PA_CODIGO_UNIDADE")), ident);
        if (nome.trimmed().size() < 10)
            achadoContado(QStringLiteral("203"), QStringLiteral("203"), QStringLiteral("13"), n,
                          QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"), nome, ident);
        // Only a project with appropriations is stored and written.
        return r.money(QStringLiteral("PA_VALOR")) > Currency();
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

void GeracaoOrcamentoSim::passoElementos()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("204"), QStringLiteral("EP"), QStringLiteral("ORC"),
                                        QStringLiteral("ELEMENTOS DE DESPESA POR PROJETOS E ATIVIDADES"), QString(), QString()},
                                       QStringLiteral("Elementos por Projetos e Atividade"), QStringLiteral("8/8"),
                                       QStringLiteral("SIM_EP2004"));
    retemComAchados(d);
    d.forma = FormaEscritorSim::A;
    d.origem = [this](const SimContexto &) {
        return ConsultaSim{
            QStringLiteral(
                "SELECT D.DOTREDUZIDO, D.DOTNUMIDENT, D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO, "
                "D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, D.DOTCODTIPO, D.DOTCODPROJETO, D.DOTCODSUBPROJETO, "
                "D.DOTELEMENTO, P.DPFVALOR, F.FONCOD, F.FONVINCULACAO, F.FONESPECIFICACAO, ")
                + unidadeNoHistoricoSql(QStringLiteral("D.DOTCODORGAO"), QStringLiteral("D.DOTCODUNIDADE"))
                + QStringLiteral(" FROM DOTACOES D "
                                 "JOIN DOTACOESPORFONTE P ON D.DOTREDUZIDO = P.DPFREDUZIDO "
                                 "JOIN FONTERECURSO F ON P.DPFCODFONTE = F.FONCOD "
                                 "JOIN NATUREZADESPESA N ON N.NATCOD = P.DPFELEMENTO WHERE D.DOTVALOR > 0"),
            {{QStringLiteral("COMPETENCIA"), competencia()}}};
    };
    d.elementos = elementosOrcamento(
        QStringLiteral("EP"), QStringLiteral("204"), false,
        {elemento::texto(QStringLiteral("EP_CODIGO_ORGAO"), QStringLiteral("DOTCODORGAO")),
         elemento::texto(QStringLiteral("EP_CODIGO_UNIDADE"), QStringLiteral("DOTCODUNIDADE")),
         elemento::texto(QStringLiteral("EP_CODIGO_FUNCAO"), QStringLiteral("DOTCODFUNCAO")),
         elemento::texto(QStringLiteral("EP_CODIGO_SUBFUNCAO"), QStringLiteral("DOTCODSUBFUNCAO")),
         elemento::texto(QStringLiteral("EP_CODIGO_PROGRAMA"), QStringLiteral("DOTCODPROGRAMA")),
         elemento::texto(QStringLiteral("EP_CODIGO_PA"), QStringLiteral("DOTCODTIPO")),
         elemento::texto(QStringLiteral("EP_NUMERO_PA"), QStringLiteral("DOTCODPROJETO")),
         elemento::texto(QStringLiteral("EP_NUMERO_SUBPA"), QStringLiteral("DOTCODSUBPROJETO")),
         elemento::texto(QStringLiteral("EP_ELEMENTO"), QStringLiteral("DOTELEMENTO")),
         grupoFonteOrcamento(QStringLiteral("EP_GRUPO_FONTE"), QStringLiteral("FONCOD")),
         especificaFonteOrcamento(QStringLiteral("EP_ESPECIFICA_FONTE"), QStringLiteral("FONCOD")),
         elemento::gravado(elemento::valor(QStringLiteral("EP_VALOR"), QStringLiteral("DPFVALOR"))),
         centavos(QStringLiteral("EP_VALOR"))});
    d.verifica = [this](ExecucaoRegistroSim &e, RegistroSim &r) {
        const QString reduzido = campoOrigem(r, QStringLiteral("DOTREDUZIDO"));
        if (m_ligacoes.mostraDotacao)
            m_ligacoes.mostraDotacao(reduzido);
        const QString elemento = r.text(QStringLiteral("EP_ELEMENTO"));
        platform::Params chave;
        for (const char *coluna : {"EP_CODIGO_ORGAO", "EP_CODIGO_UNIDADE", "EP_CODIGO_PA", "EP_NUMERO_PA",
                                   "EP_ELEMENTO", "EP_GRUPO_FONTE", "EP_ESPECIFICA_FONTE", "EP_COMPETENCIA"})
            chave.emplace_back(QString::fromLatin1(coluna), r.value(QString::fromLatin1(coluna)));
        if (e.existe(QStringLiteral("SIM_EP2004"), chave)) {
            achadoContado(QStringLiteral("204"), QStringLiteral("204"), QStringLiteral("0"), e.linhas(),
                          QStringLiteral("Elemento - Já gravado para esta unidade"),
                          campoOrigem(r, QStringLiteral("DOTNUMIDENT")) + u'-' + elemento, reduzido);
            return false;
        }
        if (!unidadeNoHistorico(r))
            achadoContado(QStringLiteral("204"), QStringLiteral("103"), QStringLiteral("5"), e.linhas(),
                          QStringLiteral("Elemento - Não localizado na tabela de Unidades"),
                          r.text(QStringLiteral("EP_CODIGO_ORGAO")) + r.text(QStringLiteral("EP_CODIGO_UNIDADE")),
                          elemento);
        if (r.money(QStringLiteral("EP_VALOR")).isZero()) {
            erro(QStringLiteral("Despesa"), QStringLiteral("Despesa por Fonte"), QString(), 100 + r.sequencia(),
                 QStringLiteral("Registro com valor ZERO"), QStringLiteral("0,00"), reduzido);
            ++m_achados;
        }
        return true;
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}
// --- The run -----------------------------------------------------------------------

void GeracaoOrcamentoSim::executa()
{
    alteracoesDeEstrutura();
    m_ctx.CodigoEntidadeSim = QStringLiteral("OAAAA");

    if (const auto bloqueada = CompetenciaBloqueadaOrcamentoSim(m_db, ano()))
        para(MensagemOrcamentoBloqueado + QStringLiteral("\nCompetência bloqueada: ") + *bloqueada);

    if (m_ctx.CodigoMunicipio.size() < 3) {
        MostraAviso(QStringLiteral("Falta Informar o Código do Muicípio"));
        if (m_ligacoes.focaMunicipio)
            m_ligacoes.focaMunicipio();
        platform::silentAbort();
    }

    if (m_ligacoes.habilitaSair)
        m_ligacoes.habilitaSair(false);
    struct Reabilita {
        const LigacoesOrcamentoSim &l;
        ~Reabilita()
        {
            if (l.habilitaSair)
                l.habilitaSair(true);
        }
    } reabilita{m_ligacoes};

    if (!QDir().mkpath(m_ctx.PastaSaida))
        throw FileError(QStringLiteral("Não foi possível criar a pasta ") + m_ctx.PastaSaida);
    m_ctx.progressoItens(0, 0);
    if (m_ctx.mostraProgressoGeral)
        m_ctx.mostraProgressoGeral(0);
    ApagaErrosGovernoSim(m_db, m_ctx.governoRegistro());

    m_despesa = Currency();
    if (m_ctx.TipoEntidadeSim == 1)
        verifica();

    m_ctx.etapa(QStringLiteral("Arquivos do Sim"), QStringLiteral("0/7"));
    if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_OR103 WHERE OR_COMPETENCIA = :C"),
                    {{QStringLiteral("C"), competencia()}})) {
        if (!platform::prompt().question(Confirmacao, QStringLiteral("Já Gerado O SIM do Orçamento. Gerar Novamente??"),
                                         true, platform::PromptIcon::Question))
            return;
        if (m_ligacoes.habilitaBotoes)
            m_ligacoes.habilitaBotoes(false, false, false);
        ApagaHistoricoSim(m_ctx, m_db);
        apagaOrcamento();
    }

    m_achados = 0;
    m_etapas = 0;
    passoLei();
    passoOrgaos();
    passoUnidades();
    passoReceita();
    passoDespesaCategoria();
    passoProgramas();
    passoProjetos();
    passoElementos();

    if (m_achados > 0) {
        if (m_ligacoes.abreRelatorioErros)
            m_ligacoes.abreRelatorioErros();
        return;
    }
    if (!platform::prompt().question(
            Confirmacao, QStringLiteral("Sim Gerado com Sucesso! Bloqueia Banco de dados para alterações orçamentária ?"),
            true, platform::PromptIcon::Question)) {
        apagaOrcamento();
        MostraAviso(QStringLiteral(" Arquivos gerados para mera análise não podem ser enviados para o TCM"));
        return;
    }
    {
        platform::Transaction t(m_db);
        const QDate primeiro(ano().toInt(), 1, 1);
        GravaBloqueioOrcamentoSim(m_db, primeiro, primeiro);
        t.commit();
    }
    MostraAviso(QStringLiteral(" Arquivos salvos na Pasta ") + m_ctx.PastaSaida);
    if (m_ligacoes.habilitaBotoes)
        m_ligacoes.habilitaBotoes(true, true, false);
    if (m_ligacoes.empacota)
        m_ligacoes.empacota(m_ctx);
    if (m_ligacoes.abrePasta)
        m_ligacoes.abrePasta(m_ctx.PastaSaida);
}

void GravaBloqueioOrcamentoSim(platform::Database &db, const QDate &inicio, const QDate &fim)
{
    db.exec(QStringLiteral("DELETE FROM FERIADO WHERE FERTIPO = 97"));
    // The code comes from the generator: a fixed one could meet a monthly mark's.
    db.exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERDESCRICAO, FERTIPO, FERSITUACAO, FERORIGEM, "
                           "FERDATAFINAL, FERUNIDADEORC) VALUES (GEN_ID(GEN_FERIADO_ID, 1), :DATA, :DESCR, 97, '2', "
                           "'1', :FIM, NULL)"),
            {{QStringLiteral("DATA"), inicio},
             {QStringLiteral("DESCR"), QStringLiteral("Sim para esta data já Gerado")},
             {QStringLiteral("FIM"), fim}});
}

void GeraOrcamentoSim(SimContexto &ctx, platform::Database &db, const LigacoesOrcamentoSim &ligacoes)
{
    GeracaoOrcamentoSim(ctx, db, ligacoes).executa();
}

void ExcluiOrcamentoSim(SimContexto &ctx, platform::Database &db)
{
    // The whole history goes, so a locked competence of any year refuses.
    if (const auto bloqueada = CompetenciaBloqueadaOrcamentoSim(db, ctx.anoCompetencia(), true)) {
        MostraAviso(MensagemOrcamentoBloqueado + QStringLiteral("\nCompetência bloqueada: ") + *bloqueada);
        platform::silentAbort();
    }
    if (!platform::prompt().question(Confirmacao, QStringLiteral("Remover Histórico do Orçamento SIM?"), false,
                                     platform::PromptIcon::Question))
        return;
    ApagaHistoricoSim(ctx, db);
    apagaTabelas(db, TabelasDoOrcamento());
    MostraAviso(QStringLiteral("Todo Histórico foi excluído"));
}

void ExcluiOrcamentoAntigoSim(SimContexto &ctx, platform::Database &db)
{
    if (db.exists(QStringLiteral("SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM FERIADO WHERE FERTIPO = 99 "
                                 "AND FERSITUACAO = '2') OR EXISTS (SELECT 1 FROM SIM_ARQUIVOS WHERE CODARQ = '000' "
                                 "AND ORDEM = 'S')"))) {
        MostraAviso(MensagemOrcamentoBloqueado);
        platform::silentAbort();
    }
    if (!platform::prompt().question(Confirmacao, QStringLiteral("Remover Histórico do Orçamento SIM?"), false,
                                     platform::PromptIcon::Question))
        return;
    platform::inTransaction(db, [&] {
        ApagaHistoricoSim(ctx, db);
        apagaTabelas(db, TabelasDoOrcamento());
    });
    MostraAviso(QStringLiteral("Todo Histórico foi excluído"));
}

// --- The 2009 submission -------------------------------------------------------

namespace {

platform::Params parametros(std::initializer_list<std::pair<const char *, QVariant>> l)
{
    platform::Params p;
    for (const auto &[nome, valor] : l)
        p.emplace_back(QString::fromLatin1(nome), valor);
    return p;
}

QVariant dinheiro(const Currency &c)
{
    return QVariant::fromValue(c);
}

class Orcamento2009Sim {
public:
    Orcamento2009Sim(SimContexto &ctx, platform::Database &db, const LigacoesOrcamentoSim &ligacoes)
        : m_ctx(ctx), m_db(db), m_ligacoes(ligacoes)
    {
    }

    void executa(bool simOrcamento);

private:
    QString ano() const { return m_ctx.anoCompetencia(); }
    QString exercicio() const { return ano() + QStringLiteral("00"); }
    QString competencia() const { return QStringLiteral("00") + ano(); }

    // The line's kind, municipality and exercise.
    LinhaRegistroSim linha(const char *codigo) const
    {
        LinhaRegistroSim l{QString::fromLatin1(codigo)};
        l.texto(m_ctx.CodigoMunicipio).bruto(exercicio());
        return l;
    }
    void etapa(int passo, const QString &titulo)
    {
        m_ctx.etapa(titulo, QString::number(passo) + QStringLiteral("/7"));
        m_ctx.eventos();
    }
    void fimDeEtapa(int passo)
    {
        if (m_ctx.mostraProgressoGeral)
            m_ctx.mostraProgressoGeral(passo * 100 / 7);
    }
    // A registry finding: counted, then its row.
    void achado(const char *tabela, const char *relacao, int campo, int linha, const QString &erro,
                const QString &ocorrencia1, const QString &ocorrencia2)
    {
        ++m_achados;
        InsereErroSim(m_db, QVariant(), QString::fromLatin1(tabela), QString::fromLatin1(relacao),
                      QString::number(campo), erro, ocorrencia1, ocorrencia2, linha);
    }
    // After an item: the error window at once when it produced findings.
    void mostraAchadosDoItem(int antes)
    {
        if (m_achados > antes && m_ligacoes.abreErrosDoItem)
            m_ligacoes.abreErrosDoItem();
    }
    bool unidadeRegistrada(const QString &orgao, const QString &unidade)
    {
        return m_db.exists(QStringLiteral("SELECT 1 FROM SIM_UO104 WHERE UO_CODIGO_ORGAO = :O AND "
                                          "UO_CODIGO_UNIDADE = :U"),
                           parametros({{"O", orgao}, {"U", unidade}}));
    }
    // The step's file and register row, while no finding was counted.
    void salva(const char *prefixo, const char *extensao, const char *nome, const platform::AnsiLines &linhas,
               const Currency &somatorio = {})
    {
        if (m_achados > 0)
            return;
        const QString arquivo = QString::fromLatin1(prefixo) + exercicio() + u'.' + QString::fromLatin1(extensao);
        platform::writeAnsiFile(QDir(m_ctx.PastaSaida).filePath(arquivo), linhas);
        m_db.exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, NOME, SOMATORIO, MESANO) "
                                 "VALUES (:LINHAS, :ARQUIVO, :NOME, :SOMATORIO, :MESANO)"),
                  parametros({{"LINHAS", QString::number(linhas.size())},
                              {"ARQUIVO", arquivo},
                              {"NOME", QString::fromLatin1(nome)},
                              {"SOMATORIO", SomatorioSim(somatorio)},
                              {"MESANO", competencia()}}));
    }
    Currency totalDoTipo1() const { return m_ctx.TipoEntidadeSim == 1 ? m_despesa : Currency(); }

    void orgaos();
    void unidades();
    void receita();
    void despesaCategoria();
    void programas();
    void projetos();
    void elementos();

    SimContexto &m_ctx;
    platform::Database &m_db;
    const LigacoesOrcamentoSim &m_ligacoes;
    int m_achados = 0;
    Currency m_receita, m_despesa;
};

void Orcamento2009Sim::orgaos()
{
    etapa(1, QStringLiteral("Órgãos Municipais"));
    platform::AnsiLines linhas;
    QStringList ultimo(6);   // CNPJ, address, CEP, phone, fax and e-mail of the last organ read
    auto q = m_db.query(QStringLiteral("SELECT ORGCODIGO, ORGTIPOUNIDADEADM, ORGNOME, ORGCNPJ, ORGENDERECO, ORGCEP, "
                                       "ORGFONE, ORGFAX, ORGEMAIL FROM ORGAO ORDER BY ORGCODIGO"));
    q.exec();
    while (q.next()) {
        const QString codigo = q.text("ORGCODIGO"), cnpj = q.text("ORGCNPJ"), endereco = q.text("ORGENDERECO"),
                      cep = q.text("ORGCEP"), fone = q.text("ORGFONE"), fax = q.text("ORGFAX"),
                      email = q.text("ORGEMAIL");
        ultimo = {cnpj, endereco, cep, fone, fax, email};
        if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_OR103 WHERE OR_CODIGO_ORGAO = :O"),
                        parametros({{"O", codigo}})))
            continue;
        const int antes = m_achados;
        const int n = static_cast<int>(linhas.size());
        if (endereco.trimmed().size() < 10)
            achado("103", "103", 10, n, QStringLiteral("Endereço - Campo com tamanho menor do que o tamanho mínimo"),
                   endereco, codigo);
        if (cep.trimmed().size() < 8)
            achado("103", "103", 10, n, QStringLiteral("CEP - Campo com tamanho menor do que o tamanho mínimo"), cep,
                   codigo);
        if (!cgc(cnpj))
            achado("103", "103", 10, n, QStringLiteral("CNPJ - Campo Inválido"), cnpj, codigo);
        linhas << linha("103")
                      .texto(codigo)
                      .texto(q.text("ORGTIPOUNIDADEADM"))
                      .texto(q.text("ORGNOME"))
                      .texto(cnpj)
                      .texto(endereco)
                      .texto(cep)
                      .texto(u'0' + fone)
                      .texto(u'0' + fax)
                      .texto(email);
        m_db.exec(QStringLiteral("INSERT INTO SIM_OR103 (OR_TIPO_DOCUMENTO, OR_CODIGO_ORGAO, OR_CODIGO_MUNICIPIO, "
                                 "OR_EXERCICIO, OR_TIPO_UNIDADE, OR_NOME, OR_CNPJ, OR_ENDERECO, OR_CEP, OR_FONE, "
                                 "OR_FAX, OR_EMAIL, OR_COMPETENCIA) VALUES ('103', :O, :M, :E, :T, :N, :CNPJ, :END, "
                                 ":CEP, :FONE, :FAX, :EMAIL, :C)"),
                  parametros({{"O", codigo},
                              {"M", m_ctx.CodigoMunicipio},
                              {"E", exercicio()},
                              {"T", q.text("ORGTIPOUNIDADEADM")},
                              {"N", q.text("ORGNOME")},
                              {"CNPJ", cnpj},
                              {"END", endereco},
                              {"CEP", cep},
                              {"FONE", fone.left(11)},
                              {"FAX", fax},
                              {"EMAIL", email},
                              {"C", competencia()}}));
        mostraAchadosDoItem(antes);
    }
    if (!m_db.exists(QStringLiteral("SELECT 1 FROM SIM_OR103 WHERE OR_CODIGO_ORGAO = 'AA'")))
        m_db.exec(QStringLiteral("INSERT INTO SIM_OR103 (OR_TIPO_DOCUMENTO, OR_CODIGO_ORGAO, OR_CODIGO_MUNICIPIO, "
                                 "OR_EXERCICIO, OR_TIPO_UNIDADE, OR_NOME, OR_CNPJ, OR_ENDERECO, OR_CEP, OR_FONE, "
                                 "OR_FAX, OR_EMAIL, OR_COMPETENCIA) VALUES ('103', 'AA', :M, :E, '00', "
                                 "'Prefeitura Municipal', :CNPJ, :END, :CEP, :FONE, :FAX, :EMAIL, :C)"),
                  parametros({{"M", m_ctx.CodigoMunicipio},
                              {"E", exercicio()},
                              {"CNPJ", ultimo[0]},
                              {"END", ultimo[1]},
                              {"CEP", ultimo[2]},
                              {"FONE", ultimo[3].left(11)},
                              {"FAX", ultimo[4]},
                              {"EMAIL", ultimo[5]},
                              {"C", competencia()}}));
    salva("OR", "BAS", "ORGAOS", linhas);
    fimDeEtapa(1);
}

void Orcamento2009Sim::unidades()
{
    etapa(2, QStringLiteral("Unidades Orçamentárias"));
    platform::AnsiLines linhas;
    QString ultimoTipoAdm;
    auto q = m_db.query(QStringLiteral("SELECT UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOUNIDADEADM, "
                                       "UNDTIPOADM FROM UNIDADEORCAMENTARIA ORDER BY UNDCODORGAO, UNDCODIGO"));
    q.exec();
    while (q.next()) {
        const QString orgao = q.text("UNDCODORGAO"), codigo = q.text("UNDCODIGO"), unificado = q.text("UNDUNIFICADO"),
                      nome = q.text("UNDNOME"), tipoAdm = q.text("UNDTIPOADM");
        ultimoTipoAdm = tipoAdm;
        if (unidadeRegistrada(orgao, codigo))
            continue;
        const int antes = m_achados;
        const int n = static_cast<int>(linhas.size());
        if (!m_db.exists(QStringLiteral("SELECT 1 FROM SIM_OR103 WHERE OR_CODIGO_ORGAO = :O"),
                         parametros({{"O", orgao}})))
            achado("104", "103", 4, n, QStringLiteral("Órgao - Não localizado na tabela de Órgãos"), orgao, unificado);
        if (nome.trimmed().size() < 5)
            achado("104", "104", 10, n,
                   QStringLiteral("Nome da Unidade - Campo com tamanho menor do que o tamanho mínimo"), nome, unificado);
        linhas << linha("104")
                      .texto(orgao)
                      .texto(codigo)
                      .texto(q.text("UNDTIPOUNIDADEADM"))
                      .texto(nome)
                      .texto(q.integer("UNDTIPOADM") == 2 ? QStringLiteral("I") : QStringLiteral("D"));
        m_db.exec(QStringLiteral("INSERT INTO SIM_UO104 (UO_TIPO_DOCUMENTO, UO_CODIGO_ORGAO, UO_CODIGO_MUNICIPIO, "
                                 "UO_EXERCICIO, UO_TIPO_UNIDADE, UO_NOME, UO_CODIGO_UNIDADE, UO_TIPO_ADM, "
                                 "UO_COMPETENCIA) VALUES ('104', :O, :M, :E, :T, :N, :U, :ADM, :C)"),
                  parametros({{"O", orgao},
                              {"M", m_ctx.CodigoMunicipio},
                              {"E", exercicio()},
                              {"T", q.text("UNDTIPOUNIDADEADM")},
                              {"N", nome},
                              {"U", codigo},
                              {"ADM", tipoAdm},
                              {"C", competencia()}}));
        mostraAchadosDoItem(antes);
    }
    if (!unidadeRegistrada(QStringLiteral("AA"), QStringLiteral("AA")))
        m_db.exec(QStringLiteral("INSERT INTO SIM_UO104 (UO_TIPO_DOCUMENTO, UO_CODIGO_ORGAO, UO_CODIGO_MUNICIPIO, "
                                 "UO_EXERCICIO, UO_TIPO_UNIDADE, UO_NOME, UO_CODIGO_UNIDADE, UO_TIPO_ADM, "
                                 "UO_COMPETENCIA) VALUES ('104', 'AA', :M, :E, '00', 'PREFEITURA MUNICIPAL', 'AA', "
                                 ":ADM, :C)"),
                  parametros({{"M", m_ctx.CodigoMunicipio},
                              {"E", exercicio()},
                              {"ADM", ultimoTipoAdm},
                              {"C", competencia()}}));
    salva("UO", "BAS", "UNIDADES ORCAMENTARIAS", linhas);
    fimDeEtapa(2);
}

void Orcamento2009Sim::receita()
{
    etapa(3, QStringLiteral("Orçamento Receita"));
    platform::AnsiLines linhas;
    auto q = m_db.query(QStringLiteral("SELECT ORCORGAO, ORCUNIDADE, ORCORGAOUNIDADE, ORCNATUREZARECEITA, ORCNOME, "
                                       "ORCPREVISAO FROM ORCAMENTORECEITA WHERE ORCPREVISAO > 0 ORDER BY ORCCOD"));
    q.exec();
    while (q.next()) {
        QString orgao = q.text("ORCORGAO"), unidade = q.text("ORCUNIDADE");
        const QString natureza = q.text("ORCNATUREZARECEITA"), nome = q.text("ORCNOME");
        if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_RE201 WHERE RE_CODIGO_ORGAO = :O AND RE_CODIGO_UNIDADE = :U "
                                       "AND RE_CODIGO_RUBRICA = :R"),
                        parametros({{"O", orgao}, {"U", unidade}, {"R", natureza}})))
            continue;
        const int n = static_cast<int>(linhas.size());
        if (!unidadeRegistrada(orgao, unidade))
            achado("201", "104", 5, n, QStringLiteral("Unidade - Não localizada na tabela de Unidades"),
                   q.text("ORCORGAOUNIDADE"), natureza);
        else if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_UO104 WHERE UO_CODIGO_ORGAO = :O AND "
                                            "UO_CODIGO_UNIDADE = :U AND UO_TIPO_UNIDADE = '00'"),
                             parametros({{"O", orgao}, {"U", unidade}})))
            orgao = unidade = QStringLiteral("AA");
        if (nome.trimmed().size() < 5)
            achado("201", "201", 7, n, QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"),
                   nome, natureza);
        const Currency previsao = q.money("ORCPREVISAO");
        linhas << linha("201").texto(orgao).texto(unidade).texto(natureza).texto(nome).valor(previsao);
        m_db.exec(QStringLiteral("INSERT INTO SIM_RE201 (RE_TIPO_DOCUMENTO, RE_CODIGO_MUNICIPIO, RE_EXERCICIO, "
                                 "RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_DESCRICAO, RE_PREVISAO, "
                                 "RE_COMPETENCIA) VALUES ('201', :M, :E, :O, :U, :R, :D, :V, :C)"),
                  parametros({{"M", m_ctx.CodigoMunicipio},
                              {"E", exercicio()},
                              {"O", orgao},
                              {"U", unidade},
                              {"R", natureza},
                              {"D", nome},
                              {"V", dinheiro(previsao)},
                              {"C", competencia()}}));
    }
    salva("RE", "ORC", "ORCAMENTO DE RECEITAS POR CATEGORIA ECONOMICA", linhas,
          m_ctx.TipoEntidadeSim == 1 ? m_receita : Currency());
    fimDeEtapa(3);
}

void Orcamento2009Sim::despesaCategoria()
{
    etapa(4, QStringLiteral("Despesa por Categoria Econômica"));
    auto q = m_db.query(QStringLiteral("SELECT D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTELEMENTO, D.DOTVALOR, N.NATNOME "
                                       "FROM DOTACOES D JOIN NATUREZADESPESA N ON D.DOTELEMENTO = N.NATCOD "
                                       "WHERE D.DOTVALOR > 0 ORDER BY D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTELEMENTO"));
    q.exec();
    int n = 0;
    while (q.next()) {
        ++n;
        const QString orgao = q.text("DOTCODORGAO"), unidade = q.text("DOTCODUNIDADE"),
                      elemento = q.text("DOTELEMENTO"), nome = q.text("NATNOME");
        if (!unidadeRegistrada(orgao, unidade))
            achado("202", "103", 5, n, QStringLiteral("Elemento - Não localizado na tabela de Unidades"),
                   orgao + unidade, elemento);
        if (nome.trimmed().size() < 5)
            achado("202", "202", 7, n, QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"),
                   nome, elemento);
        const auto chave = parametros({{"O", orgao},
                                       {"U", unidade},
                                       {"K", elemento},
                                       {"V", dinheiro(q.money("DOTVALOR"))},
                                       {"C", competencia()}});
        if (m_db.exec(QStringLiteral("UPDATE SIM_DE202 SET DE_FIXADO = DE_FIXADO + :V WHERE DE_CODIGO_ORGAO = :O "
                                     "AND DE_CODIGO_UNIDADE = :U AND DE_CLASSIFICACAO = :K AND DE_COMPETENCIA = :C"),
                      chave) == 0)
            m_db.exec(QStringLiteral("INSERT INTO SIM_DE202 (DE_TIPO_DOCUMENTO, DE_CODIGO_MUNICIPIO, DE_EXERCICIO, "
                                     "DE_CODIGO_ORGAO, DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_ELEMENTO, DE_FIXADO, "
                                     "DE_COMPETENCIA) VALUES ('202', :M, :E, :O, :U, :K, :N, :V, :C)"),
                      parametros({{"M", m_ctx.CodigoMunicipio},
                                  {"E", exercicio()},
                                  {"O", orgao},
                                  {"U", unidade},
                                  {"K", elemento},
                                  {"N", nome},
                                  {"V", dinheiro(q.money("DOTVALOR"))},
                                  {"C", competencia()}}));
    }
    platform::AnsiLines linhas;
    // Only the budget competence's rows: a monthly run's credits stay apart.
    auto h = m_db.query(QStringLiteral("SELECT DE_CODIGO_ORGAO, DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_ELEMENTO, "
                                       "DE_FIXADO FROM SIM_DE202 WHERE DE_COMPETENCIA = :C ORDER BY DE_CODIGO_ORGAO, "
                                       "DE_CODIGO_UNIDADE, DE_CLASSIFICACAO"));
    h.bind(QStringLiteral("C"), competencia()).exec();
    while (h.next())
        linhas << linha("202")
                      .texto(h.text("DE_CODIGO_ORGAO"))
                      .texto(h.text("DE_CODIGO_UNIDADE"))
                      .texto(h.text("DE_CLASSIFICACAO"))
                      .texto(h.text("DE_ELEMENTO"))
                      .valor(h.money("DE_FIXADO"));
    salva("DE", "ORC", "ORCAMENTO DE DESPESA POR CATEGORIA ECONOMICA", linhas, totalDoTipo1());
    fimDeEtapa(4);
}

void Orcamento2009Sim::programas()
{
    etapa(5, QStringLiteral("Programas de Governo "));
    platform::AnsiLines linhas;
    auto q = m_db.query(QStringLiteral("SELECT PROCODIGO, PRONOME FROM PROGRAMAS ORDER BY PROCODIGO"));
    q.exec();
    int lidos = 100;
    while (q.next()) {
        ++lidos;
        const QString codigo = q.text("PROCODIGO"), nome = q.text("PRONOME");
        if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_PG205 WHERE PG_CODIGO = :P"), parametros({{"P", codigo}})))
            continue;
        if (nome.trimmed().size() < 5) {
            // The one protected insert: a refusal other than the key's is logged.
            try {
                achado("205", "205", 5, static_cast<int>(linhas.size()),
                       QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"), nome, codigo);
            } catch (const DatabaseError &e) {
                if (!e.message().contains(QLatin1String("PRIMARY")))
                    GravaErroSim(m_ctx, m_db, OcorrenciaErro, QStringLiteral("Programas"), QStringLiteral("Programas"),
                                 QString(), e.message(), codigo, codigo, lidos);
            }
        }
        linhas << linha("205").texto(codigo).texto(nome);
        m_db.exec(QStringLiteral("INSERT INTO SIM_PG205 (PG_TIPO_DOCUMENTO, PG_CODIGO_MUNICIPIO, PG_EXERCICIO, "
                                 "PG_CODIGO, PG_NOME, PG_COMPETENCIA) VALUES ('205', :M, :E, :P, :N, :C)"),
                  parametros({{"M", m_ctx.CodigoMunicipio},
                              {"E", exercicio()},
                              {"P", codigo},
                              {"N", nome},
                              {"C", competencia()}}));
    }
    salva("PG", "ORC", "PROGRAMAS DE GOVERNO", linhas);
    fimDeEtapa(5);
}

void Orcamento2009Sim::projetos()
{
    etapa(6, QStringLiteral("Despesa por Projetos e Atividade"));
    auto q = m_db.query(QStringLiteral(
        "SELECT D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO, D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, D.DOTCODTIPO, "
        "D.DOTCODPROJETO, D.DOTCODSUBPROJETO, D.DOTNUMIDENT, D.DOTVALOR, P.PRJNOME, P.PRJOBJETO FROM DOTACOES D "
        "JOIN PROJETOSATIVIDADES P ON D.DOTNUMIDENT = P.PRJNUMIDENT WHERE D.DOTVALOR > 0 ORDER BY D.DOTREDUZIDO"));
    q.exec();
    int n = 0;
    while (q.next()) {
        ++n;
        const int antes = m_achados;
        const QString orgao = q.text("DOTCODORGAO"), unidade = q.text("DOTCODUNIDADE"), funcao = q.text("DOTCODFUNCAO"),
                      identificacao = q.text("DOTNUMIDENT"), nome = q.text("PRJNOME");
        if (!unidadeRegistrada(orgao, unidade))
            achado("203", "103", 5, n, QStringLiteral("PA - Não localizado na tabela de Unidades"), orgao + unidade,
                   identificacao);
        if (nome.trimmed().size() < 10)
            achado("203", "203", 13, n, QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"),
                   nome, identificacao);
        QString descricao = RemoveCaracteresInvalidos(q.text("PRJOBJETO").left(255));
        if (descricao.size() < 20)
            descricao = nome;
        const QString tipo = QStringLiteral("08 09 10").contains(funcao) ? QStringLiteral("S") : QStringLiteral("F");
        const auto chave = parametros({{"O", orgao},
                                       {"U", unidade},
                                       {"T", q.text("DOTCODTIPO")},
                                       {"P", q.text("DOTCODPROJETO")},
                                       {"V", dinheiro(q.money("DOTVALOR"))},
                                       {"C", competencia()}});
        if (m_db.exec(QStringLiteral("UPDATE SIM_PA203 SET PA_VALOR = PA_VALOR + :V WHERE PA_CODIGO_ORGAO = :O AND "
                                     "PA_CODIGO_UNIDADE = :U AND PA_CODIGO_PA = :T AND PA_NUMERO_PA = :P AND "
                                     "PA_COMPETENCIA = :C"),
                      chave) == 0)
            m_db.exec(QStringLiteral("INSERT INTO SIM_PA203 (PA_TIPO_DOCUMENTO, PA_CODIGO_MUNICIPIO, PA_EXERCICIO, "
                                     "PA_CODIGO_ORGAO, PA_CODIGO_UNIDADE, PA_CODIGO_FUNCAO, PA_CODIGO_SUBFUNCAO, "
                                     "PA_CODIGO_PROGRAMA, PA_CODIGO_PA, PA_NUMERO_PA, PA_NUMERO_SUBPA, "
                                     "PA_CODIGO_TIPO_ORCAMENTO, PA_NOME_PA, PA_DESCRICAO_PA, PA_VALOR, PA_COMPETENCIA) "
                                     "VALUES ('203', :M, :E, :O, :U, :F, :SF, :PR, :T, :P, :SP, :TO, :N, :D, :V, :C)"),
                      parametros({{"M", m_ctx.CodigoMunicipio},
                                  {"E", exercicio()},
                                  {"O", orgao},
                                  {"U", unidade},
                                  {"F", funcao},
                                  {"SF", q.text("DOTCODSUBFUNCAO")},
                                  {"PR", q.text("DOTCODPROGRAMA")},
                                  {"T", q.text("DOTCODTIPO")},
                                  {"P", q.text("DOTCODPROJETO")},
                                  {"SP", q.text("DOTCODSUBPROJETO")},
                                  {"TO", tipo},
                                  {"N", nome},
                                  {"D", descricao},
                                  {"V", dinheiro(q.money("DOTVALOR"))},
                                  {"C", competencia()}}));
        mostraAchadosDoItem(antes);
    }
    platform::AnsiLines linhas;
    auto h = m_db.query(QStringLiteral("SELECT * FROM SIM_PA203 WHERE PA_COMPETENCIA = :C ORDER BY PA_CODIGO_ORGAO, "
                                       "PA_CODIGO_UNIDADE, PA_CODIGO_PA, PA_NUMERO_PA"));
    h.bind(QStringLiteral("C"), competencia()).exec();
    while (h.next()) {
        LinhaRegistroSim l = linha("203");
        for (const char *c : {"PA_CODIGO_ORGAO", "PA_CODIGO_UNIDADE", "PA_CODIGO_FUNCAO", "PA_CODIGO_SUBFUNCAO",
                              "PA_CODIGO_PROGRAMA", "PA_CODIGO_PA", "PA_NUMERO_PA", "PA_NUMERO_SUBPA",
                              "PA_CODIGO_TIPO_ORCAMENTO", "PA_NOME_PA", "PA_DESCRICAO_PA"})
            l.texto(h.text(QString::fromLatin1(c)));
        linhas << l.valor(h.money("PA_VALOR"));
    }
    salva("PA", "ORC", "ORCAMENTO DE DESPESA POR PROJETOS E ATIVIDADES", linhas, totalDoTipo1());
    fimDeEtapa(6);
}

void Orcamento2009Sim::elementos()
{
    etapa(7, QStringLiteral("Elementos por Projetos e Atividade"));
    platform::AnsiLines linhas;
    auto q = m_db.query(QStringLiteral("SELECT DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
                                       "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO, "
                                       "DOTVALOR FROM DOTACOES WHERE DOTVALOR > 0 ORDER BY DOTREDUZIDO"));
    q.exec();
    static const char *const campos[] = {"DOTCODORGAO",   "DOTCODUNIDADE", "DOTCODFUNCAO",
                                         "DOTCODSUBFUNCAO", "DOTCODPROGRAMA", "DOTCODTIPO",
                                         "DOTCODPROJETO", "DOTCODSUBPROJETO", "DOTELEMENTO"};
    while (q.next()) {
        const QString orgao = q.text("DOTCODORGAO"), unidade = q.text("DOTCODUNIDADE"),
                      elemento = q.text("DOTELEMENTO");
        if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_EP2004 WHERE EP_CODIGO_ORGAO = :O AND EP_CODIGO_UNIDADE = :U "
                                       "AND EP_CODIGO_PA = :T AND EP_NUMERO_PA = :P AND EP_ELEMENTO = :K"),
                        parametros({{"O", orgao},
                                    {"U", unidade},
                                    {"T", q.text("DOTCODTIPO")},
                                    {"P", q.text("DOTCODPROJETO")},
                                    {"K", elemento}})))
            continue;
        const int antes = m_achados;
        if (!unidadeRegistrada(orgao, unidade))
            achado("204", "103", 5, static_cast<int>(linhas.size()),
                   QStringLiteral("Elemento - Não localizado na tabela de Unidades"), orgao + unidade, elemento);
        LinhaRegistroSim l = linha("204");
        for (const char *c : campos)
            l.texto(q.text(QString::fromLatin1(c)));
        linhas << l.valor(q.money("DOTVALOR"));
        m_db.exec(QStringLiteral("INSERT INTO SIM_EP2004 (EP_TIPO_DOCUMENTO, EP_CODIGO_MUNICIPIO, EP_EXERCICIO, "
                                 "EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
                                 "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, "
                                 "EP_VALOR, EP_COMPETENCIA) VALUES ('204', :M, :E, :O, :U, :F, :SF, :PR, :T, :P, :SP, "
                                 ":K, :V, :C)"),
                  parametros({{"M", m_ctx.CodigoMunicipio},
                              {"E", exercicio()},
                              {"O", orgao},
                              {"U", unidade},
                              {"F", q.text("DOTCODFUNCAO")},
                              {"SF", q.text("DOTCODSUBFUNCAO")},
                              {"PR", q.text("DOTCODPROGRAMA")},
                              {"T", q.text("DOTCODTIPO")},
                              {"P", q.text("DOTCODPROJETO")},
                              {"SP", q.text("DOTCODSUBPROJETO")},
                              {"K", elemento},
                              {"V", dinheiro(q.money("DOTVALOR"))},
                              {"C", competencia()}}));
        mostraAchadosDoItem(antes);
    }
    salva("EP", "ORC", "ELEMENTOS DE DESPESA POR PROJETOS E ATIVIDADES", linhas, totalDoTipo1());
    fimDeEtapa(7);
}

void Orcamento2009Sim::executa(bool simOrcamento)
{
    // A month closed or locked in the year: the budget is not generated again.
    if (const auto bloqueada = CompetenciaBloqueadaOrcamentoSim(m_db, ano())) {
        MostraAviso(MensagemOrcamentoBloqueado + QStringLiteral("\nCompetência bloqueada: ") + *bloqueada);
        platform::silentAbort();
    }
    // The budget competence alone is cleared, whatever month the field held.
    const QString competenciaJanela = m_ctx.Competencia;
    m_ctx.Competencia = competencia();
    {
        const auto restaura = qScopeGuard([&] { m_ctx.Competencia = competenciaJanela; });
        LimpaSoCompetenciaSim(m_ctx, m_db);
    }
    if (!QDir().mkpath(m_ctx.PastaSaida))
        throw FileError(QStringLiteral("Não foi possível criar a pasta ") + m_ctx.PastaSaida);
    m_ctx.progressoItens(0, 0);
    if (m_ctx.mostraProgressoGeral)
        m_ctx.mostraProgressoGeral(0);
    if (!simOrcamento)
        return;
    m_ctx.GeracaoIniciada = 1;
    m_ctx.MostraErroImediato = 1;

    if (m_ctx.TipoEntidadeSim == 1) {
        m_receita = Currency::fromVariant(m_db.scalar(QStringLiteral("SELECT SUM(ORCPREVISAO) FROM ORCAMENTORECEITA")));
        m_despesa = Currency::fromVariant(m_db.scalar(QStringLiteral("SELECT SUM(DOTVALOR) FROM DOTACOES")));
        if (m_receita != m_despesa)
            MostraAviso(QStringLiteral("Diferença! ") + (m_receita - m_despesa).formatBr() +
                        QStringLiteral("  Receita Prevista (") + m_receita.formatBr() +
                        QStringLiteral(") difere da Despesa Fixada (") + m_despesa.formatBr() + u')');
    }

    m_ctx.etapa(QStringLiteral("Arquivos do Sim"), QStringLiteral("0/7"));
    if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_ARQUIVOS WHERE MESANO = :C"), parametros({{"C", competencia()}}))) {
        if (!platform::prompt().question(Confirmacao, MensagemRegeraOrcamento2009, true,
                                         platform::PromptIcon::Question))
            return;
        if (m_ligacoes.habilitaBotoes)
            m_ligacoes.habilitaBotoes(false, false, false);
        apagaTabelas(m_db, {QStringLiteral("SIM_ARQUIVOS"), QStringLiteral("SIM_EP2004"), QStringLiteral("SIM_PA203"),
                            QStringLiteral("SIM_PG205"), QStringLiteral("SIM_DE202"), QStringLiteral("SIM_RE201"),
                            QStringLiteral("SIM_UO104"), QStringLiteral("SIM_OR103"), QStringLiteral("SIM_ERROS")});
    }

    m_achados = 0;
    orgaos();
    unidades();
    receita();
    despesaCategoria();
    programas();
    projetos();
    elementos();

    if (m_achados > 0) {
        if (m_ligacoes.abreRelatorioErros)
            m_ligacoes.abreRelatorioErros();
        return;
    }
    MostraAviso(QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ") + m_ctx.PastaSaida);
    if (m_ligacoes.habilitaBotoes)
        m_ligacoes.habilitaBotoes(true, true, false);
}

}

void GeraOrcamento2009Sim(SimContexto &ctx, platform::Database &db, const LigacoesOrcamentoSim &ligacoes,
                          bool simOrcamento)
{
    Orcamento2009Sim(ctx, db, ligacoes).executa(simOrcamento);
}
