// The output of a kind's writer: its table read back (or the lines built as
// its rows were stored), one line per row, the sums, the file saved and
// registered or saved aside.
#include "sim/core/EscritorRegistroSim.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "sim/core/EscritorRegistroSimInterno.h"
#include "platform/Text.h"
#include "sim/core/SimSiafic.h"

#include <QDir>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <algorithm>

QString ExecucaoRegistroSim::chaveLeitura()
{
    return m_descricao.leituraAnoMes ? competencia().mid(2, 4) + competencia().left(2) : competencia();
}

ConsultaSim ConsultaLeituraSim(const DescricaoRegistroSim &d, const SimContexto &ctx, const QString &colunas)
{
    QStringList condicoes;
    platform::Params parametros;
    if (!d.leituraTodas) {
        condicoes << d.colunaCompetencia + QStringLiteral(" = :COMPETENCIA");
        const QString competencia = d.competencia.isEmpty() ? ctx.Competencia : d.competencia;
        parametros.emplace_back(QStringLiteral("COMPETENCIA"),
                                d.leituraAnoMes ? competencia.mid(2, 4) + competencia.left(2) : competencia);
    }
    if (d.leituraPorGoverno && ctx.PorGoverno) {
        condicoes << (d.leituraSemGoverno ? QStringLiteral("(GOVERNO = :GOVERNO OR GOVERNO IS NULL)")
                                          : QStringLiteral("GOVERNO = :GOVERNO"));
        parametros.emplace_back(QStringLiteral("GOVERNO"), ctx.GovernoAtual);
    }
    if (!d.leituraEnvio.isEmpty()) {
        condicoes << QStringLiteral("TPENVIO = :ENVIO");
        parametros.emplace_back(QStringLiteral("ENVIO"), d.leituraEnvio);
    }
    if (!d.condicaoLeitura.isEmpty()) {
        condicoes << u'(' + d.condicaoLeitura + u')';
        parametros.insert(parametros.end(), d.parametrosLeitura.begin(), d.parametrosLeitura.end());
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(colunas, d.tabela);
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    return {sql, parametros};
}

ConsultaSim ExecucaoRegistroSim::consultaLeitura(const QString &colunas)
{
    return ConsultaLeituraSim(m_descricao, contexto(), colunas);
}

void ExecucaoRegistroSim::escreveLinhas()
{
    const bool porElementos = !m_descricao.elementos.empty();
    if (m_descricao.forma == FormaEscritorSim::A || (!m_descricao.linha && !porElementos))
        return;
    if (m_linhasNaGravacao) {
        m_linhasNaGravacao = false;
        m_arquivo.gravaRetidos();
        // The counter where the read-back would have left it.
        if (m_lidos > 0) {
            m_contador = m_descricao.contadorLeitura + m_lidos;
            contexto().ContadorRegistrosSim = m_contador;
        }
        if (qEnvironmentVariableIsSet("VARNEO_CONFERE_LINHAS"))
            confereLinhasNaGravacao();
        return;
    }
    ConsultaSim leitura =
        consultaLeitura(porElementos ? m_colunas.join(QStringLiteral(", ")) : QStringLiteral("*"));
    // A table that numbers its rows as they are staged is read back in that
    // order: a rerun's rows take the places its clearing freed.
    if (banco().columnExists(m_descricao.tabela, ColunaOrdemGravacaoSim))
        leitura.sql += QStringLiteral(" ORDER BY ") + ColunaOrdemGravacaoSim;
    auto registros = banco().query(leitura.sql);
    registros.bind(leitura.parametros).exec();
    QStringList nomes = m_colunas;
    QHash<QString, int> posicoes = m_posicoes;
    if (!porElementos) {
        const QSqlRecord r = registros.record();
        nomes.clear();
        posicoes.clear();
        for (int i = 0; i < r.count(); ++i) {
            const QString nome = r.fieldName(i).toUpper();
            if (!posicoes.contains(nome))
                posicoes.insert(nome, i);
            nomes << nome;
        }
    }
    leLinhas(registros, nomes, posicoes);
}

void ExecucaoRegistroSim::leLinhas(platform::Query &registros, const QStringList &nomes,
                                   const QHash<QString, int> &posicoes)
{
    RegistroSim registro(nomes, posicoes);
    m_porcento = -1;
    int lidos = 0;
    while (registros.next()) {
        ++lidos;
        progresso(m_descricao.contadorLeitura + lidos);
        for (int i = 0; i < nomes.size(); ++i)
            registro.define(i, registros.value(i));
        registro.posiciona(nullptr, lidos);
        linhaDe(registro);
        soma(registro);
    }
}

void ExecucaoRegistroSim::iniciaLinhasNaGravacao()
{
    m_linhasNaGravacao = false;
    m_lidos = 0;
    // What runs after the source (aposOrigem) may set what the lines and sums read.
    // Without a source nothing is stored: the table is read back.
    if (m_descricao.elementos.empty() || m_colunas.isEmpty() || m_descricao.forma == FormaEscritorSim::A
        || !m_descricao.condicaoLeitura.isEmpty() || m_descricao.aposOrigem || !m_descricao.origem)
        return;
    const QHash<QString, TipoColunaSim> tipos = TiposColunasSim(banco(), m_descricao.tabela);
    m_tiposColunas.clear();
    for (const QString &c : m_colunas) {
        const auto t = tipos.constFind(c.toUpper());
        if (t == tipos.constEnd())
            return;
        m_tiposColunas.push_back(*t);
    }
    // The read-back compares these columns with texts (the governo also as a number).
    const auto deTexto = [&](const QString &coluna) {
        const int tipo = m_tiposColunas[std::size_t(m_posicoes.value(coluna))].tipo;
        return tipo == TipoCampoChar || tipo == TipoCampoVarchar;
    };
    if (!deTexto(m_descricao.colunaCompetencia) || (!m_descricao.leituraEnvio.isEmpty() && !deTexto(QStringLiteral("TPENVIO"))))
        return;
    const ConsultaSim existe = consultaLeitura(QStringLiteral("FIRST 1 1"));
    if (banco().exists(existe.sql, existe.parametros))
        return;
    m_chaveLeitura = SemBrancosFinaisSim(chaveLeitura());
    m_posicaoCompetencia = m_posicoes.value(m_descricao.colunaCompetencia);
    m_posicaoGoverno = m_descricao.leituraPorGoverno && contexto().PorGoverno ? m_posicoes.value(QStringLiteral("GOVERNO")) : -1;
    m_posicaoEnvio = m_descricao.leituraEnvio.isEmpty() ? -1 : m_posicoes.value(QStringLiteral("TPENVIO"));
    m_envioLeitura = SemBrancosFinaisSim(m_descricao.leituraEnvio);
    m_governoLeitura = QString::number(contexto().GovernoAtual);
    m_linhasNaGravacao = true;
}

void ExecucaoRegistroSim::abandonaLinhasNaGravacao()
{
    if (!m_linhasNaGravacao)
        return;
    m_linhasNaGravacao = false;
    m_lidos = 0;
    contexto().LinhasArquivoSim.clear();
    m_somatorio = Currency();
    std::fill(m_totais.begin(), m_totais.end(), Currency());
    m_arquivo.descartaRetidos();
}

bool ExecucaoRegistroSim::linhaDaLeitura(const RegistroSim &r)
{
    // As the database compares: texts without their trailing blanks.
    const auto igualTexto = [](const QVariant &v, const QString &semBrancos) {
        return !v.isNull() && SemBrancosFinaisSim(v.toString()) == semBrancos;
    };
    if (!igualTexto(r.value(m_posicaoCompetencia), m_chaveLeitura))
        return false;
    if (m_posicaoGoverno >= 0) {
        const QVariant &g = r.value(m_posicaoGoverno);
        if (g.isNull()) {
            if (!m_descricao.leituraSemGoverno)
                return false;
        } else {
            const int tipo = m_tiposColunas[std::size_t(m_posicaoGoverno)].tipo;
            const int governo = contexto().GovernoAtual;
            if (tipo == TipoCampoChar || tipo == TipoCampoVarchar ? !igualTexto(g, m_governoLeitura)
                                                                  : g.toLongLong() != governo)
                return false;
        }
    }
    return m_posicaoEnvio < 0 || igualTexto(r.value(m_posicaoEnvio), m_envioLeitura);
}

void ExecucaoRegistroSim::linhaGravada(const ColunasSim &colunas)
{
    if (!m_lido)
        m_lido = std::make_unique<RegistroSim>(m_colunas, m_posicoes);
    std::optional<Currency> dinheiro;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        // Written over the last row's value.
        if (!ValorLidoDeVoltaSim(m_tiposColunas[i], colunas[i].second, m_lido->lugar(int(i)), dinheiro)) {
            abandonaLinhasNaGravacao();
            return;
        }
        if (dinheiro)
            m_lido->defineDinheiro(int(i), *dinheiro);
    }
    if (!linhaDaLeitura(*m_lido))
        return;
    ++m_lidos;
    m_lido->posiciona(nullptr, m_lidos);
    // The line as the read-back would build it: its counter, its findings
    // logged after the staging's.
    const QScopedValueRollback contador(m_contador, m_descricao.contadorLeitura + m_lidos);
    const QScopedValueRollback registrosSim(contexto().ContadorRegistrosSim, m_contador);
    m_arquivo.destinoAchados(EscritorArquivoSim::DestinoAchados::Retem);
    const auto grava = qScopeGuard([this] { m_arquivo.destinoAchados(EscritorArquivoSim::DestinoAchados::Grava); });
    linhaDe(*m_lido);
    soma(*m_lido);
}

void ExecucaoRegistroSim::confereLinhasNaGravacao()
{
    // The lines built while storing against those of the table read back, in
    // any order (the table's own order is its storage's).
    SimContexto &ctx = contexto();
    platform::AnsiLines construidas = std::move(ctx.LinhasArquivoSim);
    ctx.LinhasArquivoSim = platform::AnsiLines();
    const Currency somatorio = m_somatorio;
    const std::vector<Currency> totais = m_totais;
    QStringList lidas;
    bool mesmasSomas = false;
    {
        const QScopedValueRollback voltaSomatorio(m_somatorio, Currency());
        const QScopedValueRollback voltaTotais(m_totais, std::vector<Currency>(m_totais.size()));
        const QScopedValueRollback contador(m_contador);
        const QScopedValueRollback registrosSim(ctx.ContadorRegistrosSim);
        const QScopedValueRollback total(m_total, 0);   // the bar stays where it is
        m_arquivo.destinoAchados(EscritorArquivoSim::DestinoAchados::Descarta);
        const auto grava = qScopeGuard([this] { m_arquivo.destinoAchados(EscritorArquivoSim::DestinoAchados::Grava); });
        const ConsultaSim leitura = consultaLeitura(m_colunas.join(QStringLiteral(", ")));
        auto registros = banco().query(leitura.sql);
        registros.bind(leitura.parametros).exec();
        leLinhas(registros, m_colunas, m_posicoes);
        lidas = ctx.LinhasArquivoSim.toStringList();
        mesmasSomas = m_somatorio == somatorio && m_totais == totais;
    }
    QStringList feitas = construidas.toStringList();
    ctx.LinhasArquivoSim = std::move(construidas);
    lidas.sort();
    feitas.sort();
    if (lidas == feitas && mesmasSomas)
        return;
    QString diferenca;
    for (qsizetype i = 0; i < std::max(lidas.size(), feitas.size()) && diferenca.isEmpty(); ++i) {
        const QString l = i < lidas.size() ? lidas[i] : QString();
        const QString f = i < feitas.size() ? feitas[i] : QString();
        if (l != f)
            diferenca = QStringLiteral("lida «%1», construída «%2»").arg(l, f);
    }
    throw std::logic_error(QStringLiteral("Tipo %1 (%2): linhas construídas na gravação diferem das lidas: %3 linhas "
                                          "lidas, %4 construídas; somas %5; %6")
                               .arg(m_descricao.arquivo.codigo, m_descricao.tabela, QString::number(lidas.size()),
                                    QString::number(feitas.size()),
                                    mesmasSomas ? QStringLiteral("iguais") : QStringLiteral("diferentes"), diferenca)
                               .toStdString());
}

void ExecucaoRegistroSim::iniciaLinha(LinhaRegistroSim &linha)
{
    linha.recomeca();
    if (m_descricao.inicioLinha == InicioLinhaSim::Nada && !consorcio())
        return;
    linha.texto(m_descricao.codigoLinha.isEmpty() ? m_arquivo.tipo().codigo : m_descricao.codigoLinha);
    if (consorcio()) {
        linha.texto(contexto().CnpjEntidadeSim);
        return;
    }
    switch (m_descricao.inicioLinha) {
    case InicioLinhaSim::Municipio:
        linha.texto(contexto().CodigoMunicipio);
        break;
    case InicioLinhaSim::Codigo:
        break;
    case InicioLinhaSim::CnpjEntidade:
        linha.texto(contexto().CnpjEntidadeSim);
        break;
    case InicioLinhaSim::Nada:
        break;
    }
}

bool ExecucaoRegistroSim::consorcio()
{
    return m_descricao.linhaConsorcio && contexto().TipoEntidadeSim == 5;
}

void ExecucaoRegistroSim::linhaDe(const RegistroSim &registro)
{
    // One line's storage serves every line of the writer (a line built
    // inside another's rules gets its own).
    LinhaRegistroSim propria;
    LinhaRegistroSim &linha = m_linhaEmUso ? propria : m_linha;
    const QScopedValueRollback emUso(m_linhaEmUso, true);
    iniciaLinha(linha);
    const bool doConsorcio = consorcio();
    // A row of the kind's own columns (staged, stored or read back) is read by
    // the elements' positions; any other by name.
    const bool dasColunas = registro.colunas().constData() == m_colunas.constData();
    for (std::size_t i = 0; i < m_descricao.elementos.size(); ++i) {
        const ElementoSim &e = m_descricao.elementos[i];
        if (e.forma == FormaLinhaSim::Fora)
            continue;
        if (doConsorcio && !e.coluna.isEmpty()) {
            if (m_descricao.linhaConsorcio->fora.contains(e.coluna))
                continue;
            if (e.coluna == m_descricao.linhaConsorcio->colunaExercicio) {
                linha.bruto(registro.text(e.coluna).left(4));
                continue;
            }
        }
        if (e.coluna.isEmpty()) {
            AcrescentaValorLinhaSim(linha, e.forma, e.regra(*this, registro));
            continue;
        }
        const int posicao = dasColunas ? m_posicoesElementos[i] : registro.posicao(e.coluna);
        if (const Currency *m = e.forma == FormaLinhaSim::Valor ? registro.dinheiro(posicao) : nullptr)
            linha.valor(*m);
        else
            AcrescentaValorLinhaSim(linha, e.forma, registro.value(posicao));
    }
    if (m_descricao.linha)
        m_descricao.linha(*this, registro, linha);
    m_arquivo.adiciona(linha);
}

void ExecucaoRegistroSim::soma(const RegistroSim &registro)
{
    if (m_descricao.valor)
        m_somatorio += m_descricao.valor(registro);
    for (const QString &c : m_descricao.colunasSomatorio)
        m_somatorio += registro.money(c);
    for (std::size_t i = 0; i < m_descricao.totais.size(); ++i)
        m_totais[i] += m_descricao.totais[i].valor(registro);
}

void ExecucaoRegistroSim::gravaArquivo()
{
    if (linhas() == 0 && !m_descricao.registraSemLinhas)
        return;
    if (m_descricao.retemArquivo && m_descricao.retemArquivo(*this))
        return;
    SimContexto &ctx = contexto();
    if (m_descricao.destino == DestinoArquivoSim::Proprio) {
        const QString pasta = m_descricao.pasta ? m_descricao.pasta(*this) : ctx.PastaSaida;
        platform::writeAnsiFile(QDir(pasta).filePath(m_descricao.nomeArquivo), ctx.LinhasArquivoSim);
        if (m_descricao.registra)
            m_descricao.registra(*this, m_descricao.nomeArquivo);
        return;
    }
    if (m_descricao.destino == DestinoArquivoSim::PorTipoEntidade
        && ctx.TipoEntidadeSim > m_descricao.tipoEntidadeMaximo) {
        if (linhas() > 0 && m_descricao.aparteAcimaDoLimite) {
            // The window's folder, or the competence's additions folder built now.
            const QString pasta = PastaAlternativaSimDe(ctx);
            platform::writeAnsiFile(QDir(pasta).filePath(m_arquivo.nomeArquivo()), ctx.LinhasArquivoSim);
            ctx.GravouPastaAlternativa = true;
        }
        return;
    }
    if (m_descricao.substituiRegistro)
        RemoveRegistroArquivoSim(ctx, banco(), m_arquivo.tipo().codigo, m_arquivo.nomeArquivo(), ctx.governoRegistro());
    const Currency somatorio = m_descricao.somatorioArquivo ? m_descricao.somatorioArquivo(*this) : m_somatorio;
    if (m_descricao.comparacao) {
        const ComparacaoSim c = m_descricao.comparacao(*this);
        m_arquivo.gravaComTotais(somatorio, c.somaVarneo, c.totSim, c.totVarneo);
    } else {
        m_arquivo.grava(somatorio);
    }
    for (std::size_t i = 0; i < m_descricao.totais.size(); ++i)
        if (!m_descricao.totais[i].soPositivo || m_totais[i] > Currency())
            m_arquivo.gravaTotal(m_descricao.totais[i].bloco, m_descricao.totais[i].ordem, m_totais[i]);
}

QString PastaAlternativaSimDe(SimContexto &ctx)
{
    if (ctx.PastaAlternativaSim.isEmpty())
        ctx.PastaAlternativaSim = PastaSaidaSim({ctx.CodigoMunicipio, QStringLiteral("addPRE"), ctx.Competencia});
    if (!QDir().mkpath(ctx.PastaAlternativaSim))
        throw FileError(QStringLiteral("Não foi possível criar a pasta ") + ctx.PastaAlternativaSim);
    return ctx.PastaAlternativaSim;
}
