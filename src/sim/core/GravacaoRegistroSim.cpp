// The staging of a kind's writer: its source counted (on a side connection
// where it may be) and read, one row per record filled from the column table
// or the kind's rule, checked and stored in the kind's table.
#include "sim/core/EscritorRegistroSim.h"

#include "platform/Errors.h"
#include "sim/core/AdiantamentoOrigensSim.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace {

// The unit filter of a kind that sends some units on their own, read per row
// (the older window's) rather than joined to the source.
bool filtroUnidadePorLinha(const DescricaoRegistroSim &d, const SimContexto &ctx)
{
    // With PorGoverno set, even a porLinha filter goes into the SQL by filtraOrigem, so
    // preparaOrigem uses either the join or the per-row test, not both.
    return d.filtroUnidade && d.filtroUnidade->porLinha && !ctx.PorGoverno;
}

// The source's (and its count's) unit join and governo of the unit filter.
void filtraOrigem(const DescricaoRegistroSim &d, const SimContexto &ctx, ConsultaSim &origem,
                  ConsultaSim *contagem = nullptr)
{
    // The source becomes a derived table called ORIGEM, so its select list must expose the
    // filter's orgao and unidade columns under those names. The count gets the same join, or its
    // total would include units that the source leaves out.
    if (d.filtroUnidade && !filtroUnidadePorLinha(d, ctx)) {
        for (ConsultaSim *c : {&origem, contagem})
            if (c)
                c->sql = QStringLiteral("SELECT ORIGEM.* FROM (") + c->sql + QStringLiteral(") ORIGEM")
                    + JuncaoUnidadeSim(ctx, {QStringLiteral("ORIGEM.") + d.filtroUnidade->orgao,
                                             QStringLiteral("ORIGEM.") + d.filtroUnidade->unidade});
    }
    // Looked for after the join, whose text may bring the parameter in as well. Only the source's
    // text is searched; a count that lost the name along with its select list has the extra
    // parameter removed later in preparaOrigem.
    if (platform::parameterNames(origem.sql).contains(QStringLiteral("PGOVUFS"), Qt::CaseInsensitive)) {
        origem.parametros.emplace_back(QStringLiteral("PGOVUFS"), ctx.GovernoAtual);
        if (contagem)
            contagem->parametros.emplace_back(QStringLiteral("PGOVUFS"), ctx.GovernoAtual);
    }
}

} // namespace

// Builds the query by the same two steps as preparaOrigem, because the rows read ahead are later
// asked for with the query built there. A change to one of the two has to be made in the other, or
// the early reading is not matched. Kinds with groups are left out: their source is built once per
// group, after preparaGrupo has run.
std::optional<ConsultaSim> OrigemAdiantavelSim(const DescricaoRegistroSim &descricao, const SimContexto &ctx)
{
    if (!descricao.origem || descricao.grupos)
        return std::nullopt;
    ConsultaSim origem = descricao.origem(ctx);
    filtraOrigem(descricao, ctx, origem);
    // A source that names the kind's own table depends on what has been written to it, so its rows
    // cannot be read before the writer's turn.
    if (nomeiaTabelaSim(origem.sql, descricao.tabela))
        return std::nullopt;
    return origem;
}

void ExecucaoRegistroSim::preparaRegistros()
{
    // Without groups there is a single source and m_grupo stays as it was.
    if (!m_descricao.grupos) {
        preparaOrigem();
        return;
    }
    // The groups are read whole first: preparing one may write to their tables.
    const ConsultaSim consultaGrupos = m_descricao.grupos(contexto());
    std::vector<QVariantList> grupos;
    {
        // The block ends this query before the first group is prepared, so no cursor is open over
        // tables that preparaGrupo may write to.
        auto q = banco().query(consultaGrupos.sql);
        q.bind(consultaGrupos.parametros).exec();
        const int n = q.columnCount();
        while (q.next()) {
            QVariantList linha;
            for (int i = 0; i < n; ++i)
                linha << q.value(i);
            grupos.push_back(std::move(linha));
        }
    }
    for (QVariantList &grupo : grupos) {
        // Set before the hook, which receives this object. The source is then asked of the
        // description again for each group, so it reflects what the hook left in the context.
        m_grupo = std::move(grupo);
        if (m_descricao.preparaGrupo)
            m_descricao.preparaGrupo(*this);
        preparaOrigem();
    }
    m_grupo.clear();
}

// Runs one source from count to last row. The total comes first, then the early scalars are
// requested, then the rows are opened and go through one of two loops: the column table's when
// elementos is filled, otherwise the kind's registro rule. Both loops end in esperaTotal, because
// the count may still be running elsewhere when the last row is stored.
void ExecucaoRegistroSim::preparaOrigem()
{
    ConsultaSim consultaOrigem = m_descricao.origem(contexto());
    const bool filtroPorLinha = filtroUnidadePorLinha(m_descricao, contexto());
    // The count reads the same rows without sorting them and, where the unit
    // filter does not read its columns, without computing them nor joining
    // the tables of one row at most that nothing else names.
    ConsultaSim contagemOrigem{SemOrdenacaoFinalSim(consultaOrigem.sql), consultaOrigem.parametros};
    if (!m_descricao.filtroUnidade || filtroPorLinha) {
        contagemOrigem.sql = SemJuncoesUnicasSim(SemListaSelecaoSim(contagemOrigem.sql), [this](const QString &tabela) {
            // Each table's structure is read from the database once and kept in m_estruturas, so
            // later groups reuse it.
            auto achada = m_estruturas.find(tabela);
            if (achada == m_estruturas.end())
                achada = m_estruturas.emplace(tabela, EstruturaTabelaDoBancoSim(banco(), tabela)).first;
            return achada->second;
        });
    }
    filtraOrigem(m_descricao, contexto(), consultaOrigem, &contagemOrigem);
    // A total given by the description wins over both forms of count, and no counting statement
    // runs.
    if (m_descricao.totalRegistros) {
        m_total = *m_descricao.totalRegistros;
    } else {
        ConsultaSim contados = m_descricao.contagem ? m_descricao.contagem(contexto()) : contagemOrigem;
        // Only the count derived from the source is trimmed. A count supplied by the kind keeps
        // its parameters as given.
        if (!m_descricao.contagem) {
            // The parameters of the list left out are not the count's.
            const QStringList usados = platform::parameterNames(contados.sql);
            std::erase_if(contados.parametros,
                          [&](const auto &p) { return !usados.contains(p.first, Qt::CaseInsensitive); });
        }
        contados.sql = QStringLiteral("SELECT COUNT(*) FROM (") + contados.sql + QStringLiteral(") CONTAGEM");
        // The side count is used only if contagemVeOGravado accepts the statement; otherwise the
        // count runs at once on the writer's own connection.
        if (contexto().ContagensSim && contagemVeOGravado(contados.sql)) {
            // Counted meanwhile; the bar has its total when the count arrives.
            m_total = 0;
            m_totalPedido = contexto().ContagensSim->conta(contados.sql, contados.parametros);
            // Moved only after conta has received the text and parameters, since contados is empty
            // from here on.
            m_contagem = std::move(contados);
        } else {
            m_total = banco().scalar(contados.sql, contados.parametros).toInt();
        }
    }
    // After the count: the bar's total does not wait for them.
    antecipaEscalares();
    m_porcento = -1;
    // Decides where the rows come from. When it is true, OrigensSim is used below without a null
    // check, so origemAParte may only say yes when that object exists.
    const bool aParte = origemAParte(consultaOrigem.sql);
    m_origemAberta = true;
    m_consultasAntes.clear();
    std::shared_ptr<platform::RowFeed> linhas;
    if (aParte) {
        // Read ahead while the writers before this one ran, or now beside it.
        if (contexto().OrigensAdiantadasSim)
            linhas = contexto().OrigensAdiantadasSim->toma(consultaOrigem);
        if (!linhas)
            linhas = contexto().OrigensSim->linhas(consultaOrigem.sql, consultaOrigem.parametros);
    }
    // A query over a row feed is not bound or executed here: its parameters already went with the
    // request for the rows.
    platform::Query origem = aParte ? platform::Query(banco(), linhas) : banco().query(consultaOrigem.sql);
    if (!aParte)
        origem.bind(consultaOrigem.parametros).exec();
    if (!m_descricao.elementos.empty()) {
        // One record serves all rows and is cleared at each turn, so nothing may keep a reference
        // to its values beyond the current row.
        RegistroSim registro(m_colunas, m_posicoes);
        // sequencia numbers the rows read, including those skipped below, while aGravar numbers
        // those that reach the store. With contadorInicial 100 and the second of three rows
        // skipped, the third has sequencia 3 but aGravar 2, so the bar shows 103, or 102 when
        // contaSoAGravar is set.
        int sequencia = 0;
        int aGravar = 0;
        while (origem.next()) {
            ++sequencia;
            if (!m_descricao.contaSoAGravar)
                progresso(m_descricao.contadorInicial + sequencia);
            // Field positions need an open row, and they may differ from one source to the next.
            // An empty source never gets here, so its fields are not verified.
            if (sequencia == 1)
                preparaElementos(origem);
            registro.limpa();
            registro.posiciona(&origem, sequencia);
            preencheElementos(registro);
            // Placed before verifica: a row whose key is found by this statement is neither
            // checked nor counted in aGravar. The incremental test further down comes after
            // verifica, so the rows it drops have been checked.
            if (!m_sqlEnviada.isEmpty() && chaveNaTabela(m_sqlEnviada, m_posicoesEnviada, registro))
                continue;
            // The kind's checks and look-ups see every row; a unit sent on
            // its own (the older window's per-row filter) only keeps it out
            // of the table.
            if (m_descricao.verifica && !m_descricao.verifica(*this, registro))
                continue;
            if (filtroPorLinha && !unidadeEnviada(origem))
                continue;
            if (!m_sqlIncremental.isEmpty() && chaveNaTabela(m_sqlIncremental, m_posicoesIncremental, registro))
                continue;
            if (m_descricao.contaSoAGravar)
                progresso(m_descricao.contadorInicial + ++aGravar);
            // Both calls come before the store, so they also happen for a row that the table then
            // refuses.
            if (m_descricao.forma == FormaEscritorSim::A) {
                linhaDe(registro);
                soma(registro);
            }
            gravaElementos(registro);
        }
        esperaTotal();
        return;
    }

    int sequencia = 0;
    while (origem.next()) {
        ++sequencia;
        progresso(m_descricao.contadorInicial + sequencia);
        // A rule that returns nothing or an empty list stores no row, yet the row has already
        // moved the progress.
        const std::optional<ColunasSim> colunas = m_descricao.registro(*this, origem, sequencia);
        if (colunas && !colunas->empty()) {
            // A refusal costs only its own row: the catch reports it and the loop goes on.
            // recusaDetalhada takes precedence over recusa, and either may return nothing to drop
            // the row silently. With neither, the error leaves the method and ends the source. The
            // recusas table is not consulted on this path, only in recusado.
            try {
                grava(*colunas);
            } catch (const DatabaseError &e) {
                if (m_descricao.recusaDetalhada) {
                    if (auto a = m_descricao.recusaDetalhada(*this, origem, *colunas, e.message(), sequencia))
                        achado(*a);
                    continue;
                }
                if (!m_descricao.recusa)
                    throw;
                if (auto a = m_descricao.recusa(ClassificaRecusaSim(e.message()), *colunas, sequencia))
                    achado(*a);
                continue;
            }
            if (m_descricao.gravado)
                m_descricao.gravado(*this, origem, *colunas);
        }
    }
    esperaTotal();
}

// Tells whether the statement finds a row for the record's key. The parameters are named after the
// columns at the given positions, so the statement's placeholders must carry those column names.
bool ExecucaoRegistroSim::chaveNaTabela(const QString &sql, const std::vector<int> &posicoes,
                                        const RegistroSim &registro)
{
    platform::Params &chave = m_chaveProcurada;
    chave.resize(posicoes.size());
    for (std::size_t i = 0; i < posicoes.size(); ++i) {
        const QString &coluna = m_colunas[posicoes[i]];
        // The parameter list is kept between calls, and both the sent and the incremental look-up
        // use it. Names are assigned only where the text differs in storage, which happens when
        // the look-ups alternate with different keys; the values are replaced on each call.
        if (!platform::sameStorage(chave[i].first, coluna))
            chave[i].first = coluna;
        chave[i].second = registro.value(posicoes[i]);
    }
    auto &q = consulta(sql);
    q.bind(chave).exec();
    return q.next();
}

// Only the value 2 in UNDSIMINDIVIDUAL keeps a row out. An unknown unit, a null or another number
// lets it through, so missing registration does not lose records. The look-up goes through
// procura, so each pair of órgão and unidade is queried once.
bool ExecucaoRegistroSim::unidadeEnviada(const platform::Query &origem)
{
    // A filter marked soPrefeitura applies only while this context test holds; otherwise no
    // look-up is made.
    if (m_descricao.filtroUnidade->soPrefeitura && !DespesaSemUnidadesSimIndividualSim(contexto()))
        return true;
    const QVariantList &unidade = procura(
        QStringLiteral("SELECT UNDSIMINDIVIDUAL FROM UNIDADEORCAMENTARIA WHERE UNDCODORGAO = :ORGAO AND UNDCODIGO = :UNIDADE"),
        {{QStringLiteral("ORGAO"), origem.value(m_descricao.filtroUnidade->orgao)},
         {QStringLiteral("UNIDADE"), origem.value(m_descricao.filtroUnidade->unidade)}});
    return unidade.isEmpty() || unidade[0].isNull() || unidade[0].toInt() != 2;
}

void ExecucaoRegistroSim::preparaElementos(const platform::Query &origem)
{
    preparaConstantes();
    // Parallel to elementos, with -1 where an element names no field. Elements with an empty
    // coluna keep their slot, so the indexes of the lists stay aligned.
    m_camposOrigem.assign(m_descricao.elementos.size(), -1);
    for (std::size_t i = 0; i < m_descricao.elementos.size(); ++i) {
        const ElementoSim &e = m_descricao.elementos[i];
        if (e.campo.isEmpty() || e.coluna.isEmpty())
            continue;
        m_camposOrigem[i] = origem.indexOf(e.campo);
        // Found on the first row, before it is filled, so a wrong description stops the source
        // instead of storing rows with a missing value.
        if (m_camposOrigem[i] < 0)
            throw DescricaoSimInvalida(QStringLiteral("Tipo %1 (%2): campo %3 da coluna %4 não está na origem")
                                           .arg(m_descricao.arquivo.codigo, m_descricao.tabela, e.campo, e.coluna)
                                           .toStdString());
    }
}

namespace {
// The value made the element's type, in place.
void converte(QVariant &v, TipoElementoSim tipo)
{
    // A null does not survive Texto or Inteiro: it becomes an empty string or 0. Original leaves
    // the value as it came, null included.
    switch (tipo) {
    case TipoElementoSim::Texto:
        if (v.typeId() == QMetaType::QString && !v.isNull())
            return;   // the text itself, shared
        v = v.isNull() ? QString() : v.toString();
        return;
    case TipoElementoSim::Inteiro:
        if (qint64 n = 0; platform::plainInteger(v, n)) {
            if (v.typeId() != QMetaType::LongLong || v.isNull())
                v = n;   // a null one holds 0
            return;
        }
        // Reached by values that are not plain integers, such as text. toLongLong gives 0 for text
        // that is not a number, without an error.
        v = v.isNull() ? qint64(0) : v.toLongLong();
        return;
    case TipoElementoSim::Dinheiro:
        v = QVariant::fromValue(Currency::fromVariant(v));
        return;
    case TipoElementoSim::Data:
        v = DataInteiraSim(v);
        return;
    case TipoElementoSim::Original:
        return;
    }
}

QVariant convertido(QVariant v, TipoElementoSim tipo)
{
    converte(v, tipo);
    return v;
}
} // namespace

void ExecucaoRegistroSim::preparaConstantes()
{
    // What does not change from row to row, converted once per source.
    SimContexto &ctx = contexto();
    // Elements whose value changes with the row keep an empty variant here. The list is rebuilt
    // for each source with rows, so a context changed between groups is picked up.
    m_constantesElementos.assign(m_descricao.elementos.size(), QVariant());
    for (std::size_t i = 0; i < m_descricao.elementos.size(); ++i) {
        const ElementoSim &e = m_descricao.elementos[i];
        if (e.coluna.isEmpty())
            continue;
        QVariant &c = m_constantesElementos[i];
        switch (e.fonte) {
        case FonteElementoSim::Fixo:
            c = convertido(e.fixo, e.tipo);
            break;
        case FonteElementoSim::Municipio:
            c = convertido(ctx.CodigoMunicipio, e.tipo);
            break;
        case FonteElementoSim::Exercicio:
            // With a year of 2024 this makes 202400; AnoMes below, with a month of 03, makes
            // 202403. The text is joined first and converted afterwards, so an Inteiro element
            // gets the number 202400.
            c = convertido(ctx.anoCompetencia() + QStringLiteral("00"), e.tipo);
            break;
        case FonteElementoSim::AnoMes:
            c = convertido(ctx.anoCompetencia() + ctx.mesCompetencia(), e.tipo);
            break;
        case FonteElementoSim::Competencia:
            c = convertido(competencia(), e.tipo);
            break;
        case FonteElementoSim::Governo:
            c = convertido(ctx.GovernoAtual, e.tipo);
            break;
        case FonteElementoSim::Sequencia:
            // Kept as a plain int and not converted to the element's type, because
            // preencheElementos reads the variant's storage directly as an int. Storing another
            // type here would make that read wrong.
            c = e.fixo.toInt();   // the offset
            break;
        default:
            break;
        }
    }
}

// Fills the record in the order of elementos, so a rule finds the columns of the elements before
// it already set, and reordering the list can change what a rule sees. A branch that ends in break
// goes through converte at the bottom; one that ends in continue has a value already of its type.
void ExecucaoRegistroSim::preencheElementos(RegistroSim &registro)
{
    // Each value is made in its column's place, without a variant in between.
    const platform::Query &origem = *registro.origem();
    for (std::size_t i = 0; i < m_descricao.elementos.size(); ++i) {
        const ElementoSim &e = m_descricao.elementos[i];
        if (e.coluna.isEmpty())
            continue;
        const int posicao = m_posicoesElementos[i];
        switch (e.fonte) {
        case FonteElementoSim::Campo:
            if (e.tipo == TipoElementoSim::Dinheiro) {
                // Money straight from the row's scaled integer, not through its text.
                registro.lugar(posicao) = QVariant::fromValue(origem.money(m_camposOrigem[i]));
                continue;
            }
            registro.lugar(posicao) = origem.value(m_camposOrigem[i]);
            break;
        case FonteElementoSim::Fixo:
        case FonteElementoSim::Municipio:
        case FonteElementoSim::Exercicio:
        case FonteElementoSim::AnoMes:
        case FonteElementoSim::Competencia:
        case FonteElementoSim::Governo:
            registro.lugar(posicao) = m_constantesElementos[i];
            continue;
        case FonteElementoSim::Regra:
            // The rule may read the row: its value goes in once it is made.
            registro.define(posicao, e.regra(*this, registro));
            break;
        case FonteElementoSim::Sequencia:
            // With an offset of 10, the third row gets 13, which is then converted to the
            // element's type.
            registro.lugar(posicao) = registro.sequencia() + *static_cast<const int *>(m_constantesElementos[i].constData());
            break;
        case FonteElementoSim::Dotacao:
            // posicaoDotacao indexes the nine texts that dotacao returns, so it must lie from 0 to
            // 8. An unknown code still gives nine entries, so the index holds.
            registro.lugar(posicao) = dotacao(origem.value(m_camposOrigem[i]))[e.posicaoDotacao];
            break;
        case FonteElementoSim::Lido:
            // Cleared, then converted like the others: a Texto element ends as an empty string and
            // an Inteiro as 0, not as null.
            registro.lugar(posicao).clear();
            break;
        case FonteElementoSim::GrupoFonte:
        case FonteElementoSim::EspecificaFonte: {
            const QVariant codigo = origem.value(m_camposOrigem[i]);
            // fonte also sets the context's current source, so after the row the context holds the
            // one from the last such element.
            const FonteSim &f = fonte(codigo.isNull() ? QString() : codigo.toString());
            registro.lugar(posicao) = e.fonte == FonteElementoSim::GrupoFonte ? f.grupo : f.especificacao;
            break;
        }
        }
        converte(registro.lugar(posicao), e.tipo);
    }
}

void ExecucaoRegistroSim::gravaElementos(RegistroSim &registro)
{
    // The row is bound as it stands: its values are kept as the insert's columns.
    const ColunasSim &colunas = registro.comoColunas();
    try {
        // Tells grava that this is the column table's own row, so that it does not abandon the
        // lines being kept. The guard restores the flag when grava throws too, before the refusal
        // is handled and before the gravado hook runs.
        const QScopedValueRollback elementos(m_gravandoElementos, true);
        grava(colunas);
    } catch (const DatabaseError &e) {
        // A bare throw passes on the original database error when the description has no handling
        // for it.
        if (!recusado(registro, colunas, e.message()))
            throw;
        return;
    }
    if (m_descricao.gravado)
        m_descricao.gravado(*this, *registro.origem(), colunas);
    // Tested only now, because grava may have abandoned the lines on its way.
    if (m_linhasNaGravacao)
        linhaGravada(colunas);
}

// Returns true when the refusal has been dealt with, even if no finding came of it, and false only
// when the description has none of the three ways to handle it. They are tried in order:
// recusaDetalhada, recusa, then the recusas table.
bool ExecucaoRegistroSim::recusado(const RegistroSim &registro, const ColunasSim &colunas, const QString &textoBanco)
{
    const int sequencia = registro.sequencia();
    if (m_descricao.recusaDetalhada) {
        if (auto a = m_descricao.recusaDetalhada(*this, *registro.origem(), colunas, textoBanco, sequencia))
            achado(*a);
        return true;
    }
    if (m_descricao.recusa) {
        if (auto a = m_descricao.recusa(ClassificaRecusaSim(textoBanco), colunas, sequencia))
            achado(*a);
        return true;
    }
    if (!m_descricao.recusas)
        return false;
    const RecusasSim &r = *m_descricao.recusas;
    QString texto;
    switch (ClassificaRecusaSim(textoBanco)) {
    case RecusaSim::ChaveEstrangeira:
        // Without a treatment of its own, a foreign key refusal is reported like an unclassified
        // one, with textoOutra. In each case an empty text falls back to the database's message.
        if (r.estrangeira) {
            if (*r.estrangeira == TratamentoRecusaSim::Ignora)
                return true;
            texto = r.textoEstrangeira.isEmpty() ? textoBanco : r.textoEstrangeira;
            break;
        }
        texto = r.textoOutra.isEmpty() ? textoBanco : r.textoOutra;
        break;
    case RecusaSim::ChavePrimaria:
        if (r.primaria == TratamentoRecusaSim::Ignora)
            return true;
        texto = r.textoPrimaria.isEmpty() ? textoBanco : r.textoPrimaria;
        break;
    case RecusaSim::Outra:
        texto = r.textoOutra.isEmpty() ? textoBanco : r.textoOutra;
        break;
    }
    const auto ocorrencia = [&](const QString &coluna) { return coluna.isEmpty() ? QString() : registro.text(coluna); };
    const bool primaria = ClassificaRecusaSim(textoBanco) == RecusaSim::ChavePrimaria;
    // A primary key refusal may have its own wording for the third occurrence; otherwise the
    // common one is used. Occurrences one and two are read from the record by column name, and an
    // empty name gives an empty text.
    achado({primaria && !r.ocorrenciaPrimaria.isEmpty() ? r.ocorrenciaPrimaria : r.ocorrencia3, r.tabela, r.relacao, r.campo, texto, ocorrencia(r.ocorrencia1), ocorrencia(r.ocorrencia2),
            m_contador});
    return true;
}

// Returns the look-up and update statements for rows of this shape, building them the first time
// the shape is seen. With key A and B, summed column V and a further column H, the update is SET V
// = V + :V WHERE A IS NOT DISTINCT FROM :A AND B IS NOT DISTINCT FROM :B. H keeps the value of the
// first row stored, unless ajustes assigns it.
const ExecucaoRegistroSim::Acumulacao &ExecucaoRegistroSim::acumulacao(const ColunasSim &colunas,
                                                                    const QStringList &colunasChave)
{
    const auto mesmas = [&](const Acumulacao &a) {
        // The order of the names counts as well, because the entry keeps positions in the row and
        // not names.
        if (a.nomes.size() != qsizetype(colunas.size()) || a.chave != colunasChave)
            return false;
        for (std::size_t i = 0; i < colunas.size(); ++i)
            if (!platform::sameStorage(colunas[i].first, a.nomes[qsizetype(i)]) && colunas[i].first != a.nomes[qsizetype(i)])
                return false;
        return true;
    };
    for (const Acumulacao &a : m_acumulacoes)
        if (mesmas(a))
            return a;
    const auto &acumulo = *m_descricao.acumula;
    Acumulacao a;
    a.chave = colunasChave;
    QStringList condicao;
    QStringList atribuicoes;
    std::vector<std::size_t> somas;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        const QString &coluna = colunas[i].first;
        a.nomes << coluna;
        if (colunasChave.contains(coluna)) {
            a.posicoesChave.push_back(i);
            // A plain equals would never match a null key column, and each such row would be
            // inserted again instead of added up.
            condicao << coluna + QStringLiteral(" IS NOT DISTINCT FROM :") + coluna;
        } else if (coluna == acumulo.coluna || acumulo.outras.contains(coluna)) {
            somas.push_back(i);
            atribuicoes << QStringLiteral("%1 = %1 + :%1").arg(coluna);
        }
    }
    atribuicoes << acumulo.ajustes;
    // The update binds the key, the sums and the other columns its further
    // assignments name.
    a.posicoesAtualizacao = somas;
    if (!acumulo.ajustes.isEmpty()) {
        const QStringList nomes = platform::parameterNames(acumulo.ajustes.join(u','));
        QStringList ligados;
        for (const std::size_t i : a.posicoesChave)
            ligados << colunas[i].first;
        for (const std::size_t i : somas)
            ligados << colunas[i].first;
        for (std::size_t i = 0; i < colunas.size(); ++i)
            if (nomes.contains(colunas[i].first, Qt::CaseInsensitive) && !ligados.contains(colunas[i].first)) {
                // Key and summed columns are excluded through ligados, so that no name is bound
                // twice; grava puts the key's parameters in front of these.
                a.posicoesAtualizacao.push_back(i);
                ligados << colunas[i].first;
            }
    }
    const QString onde = QStringLiteral(" WHERE ") + condicao.join(QStringLiteral(" AND "));
    // The entry holds pointers to the queries that consulta returns, so those must stay in place
    // as long as the entry does.
    a.procura = &consulta(QStringLiteral("SELECT FIRST 1 1 FROM ") + m_descricao.tabela + onde);
    a.atualiza = &consulta(QStringLiteral("UPDATE %1 SET ").arg(m_descricao.tabela) + atribuicoes.join(QStringLiteral(", "))
                           + onde);
    m_acumulacoes.push_back(std::move(a));
    return m_acumulacoes.back();
}

// Stores one row, either by adding it to the row with the same key or by inserting it. m_gravados
// grows in both cases, so it counts rows accepted and not rows in the table. A database error
// leaves it unchanged and goes to the caller.
void ExecucaoRegistroSim::grava(const ColunasSim &colunas)
{
    if (!m_gravandoElementos)
        abandonaLinhasNaGravacao();
    const auto &acumulo = m_descricao.acumula;
    // chaveDe can choose the key from the row itself. An empty key means that this row is not
    // accumulated and goes straight to the insert.
    const QStringList colunasChave =
        !acumulo ? QStringList() : acumulo->chaveDe ? acumulo->chaveDe(colunas) : acumulo->chave;
    if (acumulo && !colunasChave.isEmpty()) {
        const Acumulacao &a = acumulacao(colunas, colunasChave);
        platform::Params &chave = m_chaveAcumulo;
        chave.clear();
        for (const std::size_t i : a.posicoesChave)
            chave.push_back(colunas[i]);
        a.procura->bind(chave).exec();
        if (a.procura->next()) {
            // A copy, because the update needs more parameters than the look-up, while
            // m_chaveAcumulo is kept for the next row.
            platform::Params parametros = chave;
            for (const std::size_t i : a.posicoesAtualizacao)
                parametros.push_back(colunas[i]);
            a.atualiza->bind(parametros).exec();
            // Needed here as well, since the test at the top lets the column table's own rows by:
            // the update changes a row stored earlier.
            abandonaLinhasNaGravacao();
            ++m_gravados;
            return;
        }
    }
    // The column table's own row uses its statement built once; a row of
    // other columns (a kind's own staging) gets its own.
    bool daTabela = !m_sqlInsercao.isEmpty() && colunas.size() == std::size_t(m_colunas.size());
    // The prepared insert fits only if the names match one by one and in order. Shared storage is
    // compared first, which spares the text comparison for rows made from m_colunas.
    for (std::size_t i = 0; daTabela && i < colunas.size(); ++i)
        daTabela = platform::sameStorage(colunas[i].first, m_colunas[int(i)])
            || colunas[i].first == m_colunas[int(i)];
    platform::Query *insercao = m_insercao;
    if (!daTabela) {
        QStringList nomes;
        for (const auto &coluna : colunas)
            nomes << coluna.first;
        // The colon before %3 serves the first name and the separator supplies the rest: columns A
        // and B give (A, B) VALUES (:A, :B).
        insercao = &consulta(QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                                 .arg(m_descricao.tabela, nomes.join(QStringLiteral(", ")),
                                      nomes.join(QStringLiteral(", :"))));
    } else if (!insercao) {
        insercao = m_insercao = &consulta(m_sqlInsercao);
    }
    insercao->bind(colunas).exec();
    ++m_gravados;
}
