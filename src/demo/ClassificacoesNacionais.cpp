/*
 * Fills the classification registries from fixed lists of codes and names, and adds the synthetic
 * levels above the revenue and expense natures. For the registries, a Registro pairs a table with
 * a list and a function that turns a code and a name into column values; insere then adds the rows
 * whose key is absent. For the natures, a Nivel says how many leading digits form a level and
 * where its name is found; insereNiveis cuts each nature at those levels. Rows already present are
 * left as they are, so a changed name in a list does not reach them. Reading natures from the
 * registry requires them to be there first.
 */
#include "ClassificacoesNacionais.h"

#include "platform/Database.h"
#include "registries/CadastroBase.h"

#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <span>

namespace {

// One entry of a list. The code is text so that leading zeros survive, as in 01 or 031; whether a
// table gets it as text or as a number is decided by its Registro.
struct ClassificacaoNacional {
    const char *codigo;
    const char *nome;   // UTF-8
};

// Each list in the order of its codes.
const ClassificacaoNacional Funcoes[] = {
    {"01", "Legislativa"},
    {"02", "Judiciária"},
    {"03", "Essencial à Justiça"},
    {"04", "Administração"},
    {"05", "Defesa Nacional"},
    {"06", "Segurança Pública"},
    {"07", "Relações Exteriores"},
    {"08", "Assistência Social"},
    {"09", "Previdência Social"},
    {"10", "Saúde"},
    {"11", "Trabalho"},
    {"12", "Educação"},
    {"13", "Cultura"},
    {"14", "Direitos da Cidadania"},
    {"15", "Urbanismo"},
    {"16", "Habitação"},
    {"17", "Saneamento"},
    {"18", "Gestão Ambiental"},
    {"19", "Ciência e Tecnologia"},
    {"20", "Agricultura"},
    {"21", "Organização Agrária"},
    {"22", "Indústria"},
    {"23", "Comércio e Serviços"},
    {"24", "Comunicações"},
    {"25", "Energia"},
    {"26", "Transporte"},
    {"27", "Desporto e Lazer"},
    {"28", "Encargos Especiais"},
    {"99", "Reserva de Contingência"},
};

// Codes have three digits and go into the table as text, so 031 must keep its zero. This list
// feeds only its registry; the nature levels do not use it.
const ClassificacaoNacional Subfuncoes[] = {
    {"031", "Ação Legislativa"},
    {"032", "Controle Externo"},
    {"061", "Ação Judiciária"},
    {"062", "Defesa do Interesse Público no Processo Judiciário"},
    {"091", "Defesa da Ordem Jurídica"},
    {"092", "Representação Judicial e Extrajudicial"},
    {"121", "Planejamento e Orçamento"},
    {"122", "Administração Geral"},
    {"123", "Administração Financeira"},
    {"124", "Controle Interno"},
    {"125", "Normatização e Fiscalização"},
    {"126", "Tecnologia da Informação"},
    {"127", "Ordenamento Territorial"},
    {"128", "Formação de Recursos Humanos"},
    {"129", "Administração de Receitas"},
    {"130", "Administração de Concessões"},
    {"131", "Comunicação Social"},
    {"151", "Defesa Aérea"},
    {"152", "Defesa Naval"},
    {"153", "Defesa Terrestre"},
    {"181", "Policiamento"},
    {"182", "Defesa Civil"},
    {"183", "Informação e Inteligência"},
    {"211", "Relações Diplomáticas"},
    {"212", "Cooperação Internacional"},
    {"241", "Assistência ao Idoso"},
    {"242", "Assistência ao Portador de Deficiência"},
    {"243", "Assistência à Criança e ao Adolescente"},
    {"244", "Assistência Comunitária"},
    {"271", "Previdência Básica"},
    {"272", "Previdência do Regime Estatutário"},
    {"273", "Previdência Complementar"},
    {"274", "Previdência Especial"},
    {"301", "Atenção Básica"},
    {"302", "Assistência Hospitalar e Ambulatorial"},
    {"303", "Suporte Profilático e Terapêutico"},
    {"304", "Vigilância Sanitária"},
    {"305", "Vigilância Epidemiológica"},
    {"306", "Alimentação e Nutrição"},
    {"331", "Proteção e Benefícios ao Trabalhador"},
    {"332", "Relações de Trabalho"},
    {"333", "Empregabilidade"},
    {"334", "Fomento ao Trabalho"},
    {"361", "Ensino Fundamental"},
    {"362", "Ensino Médio"},
    {"363", "Ensino Profissional"},
    {"364", "Ensino Superior"},
    {"365", "Educação Infantil"},
    {"366", "Educação de Jovens e Adultos"},
    {"367", "Educação Especial"},
    {"368", "Educação Básica"},
    {"391", "Patrimônio Histórico, Artístico e Arqueológico"},
    {"392", "Difusão Cultural"},
    {"421", "Custódia e Reintegração Social"},
    {"422", "Direitos Individuais, Coletivos e Difusos"},
    {"423", "Assistência aos Povos Indígenas"},
    {"451", "Infra-Estrutura Urbana"},
    {"452", "Serviços Urbanos"},
    {"453", "Transportes Coletivos Urbanos"},
    {"481", "Habitação Rural"},
    {"482", "Habitação Urbana"},
    {"511", "Saneamento Básico Rural"},
    {"512", "Saneamento Básico Urbano"},
    {"541", "Preservação e Conservação Ambiental"},
    {"542", "Controle Ambiental"},
    {"543", "Recuperação de Áreas Degradadas"},
    {"544", "Recursos Hídricos"},
    {"545", "Meteorologia"},
    {"571", "Desenvolvimento Científico"},
    {"572", "Desenvolvimento Tecnológico e Engenharia"},
    {"573", "Difusão do Conhecimento Científico e Tecnológico"},
    {"601", "Promoção da Produção Vegetal"},
    {"602", "Promoção da Produção Animal"},
    {"603", "Defesa Sanitária Vegetal"},
    {"604", "Defesa Sanitária Animal"},
    {"605", "Abastecimento"},
    {"606", "Extensão Rural"},
    {"607", "Irrigação"},
    {"608", "Promoção da Produção Agropecuária"},
    {"609", "Defesa Agropecuária"},
    {"631", "Reforma Agrária"},
    {"632", "Colonização"},
    {"661", "Promoção Industrial"},
    {"662", "Produção Industrial"},
    {"663", "Mineração"},
    {"664", "Propriedade Industrial"},
    {"665", "Normalização e Qualidade"},
    {"691", "Promoção Comercial"},
    {"692", "Comercialização"},
    {"693", "Comércio Exterior"},
    {"694", "Serviços Financeiros"},
    {"695", "Turismo"},
    {"721", "Comunicações Postais"},
    {"722", "Telecomunicações"},
    {"751", "Conservação de Energia"},
    {"752", "Energia Elétrica"},
    {"753", "Combustíveis Minerais"},
    {"754", "Biocombustíveis"},
    {"781", "Transporte Aéreo"},
    {"782", "Transporte Rodoviário"},
    {"783", "Transporte Ferroviário"},
    {"784", "Transporte Hidroviário"},
    {"785", "Transportes Especiais"},
    {"811", "Desporto de Rendimento"},
    {"812", "Desporto Comunitário"},
    {"813", "Lazer"},
    {"841", "Refinanciamento da Dívida Interna"},
    {"842", "Refinanciamento da Dívida Externa"},
    {"843", "Serviço da Dívida Interna"},
    {"844", "Serviço da Dívida Externa"},
    {"845", "Outras Transferências"},
    {"846", "Outros Encargos Especiais"},
    {"847", "Transferências para a Educação Básica"},
    {"999", "Reserva de Contingência"},
};

// Serves two registries, one with an integer key and one with a text key, and also names the first
// level of the expense natures. A changed code therefore affects all three uses.
const ClassificacaoNacional CategoriasDespesa[] = {
    {"3", "Despesas Correntes"},
    {"4", "Despesas de Capital"},
    {"9", "Reserva de Contingência"},
};

// The code is only the group digit, without its category: the groups of 33 and 43 are both looked
// up as 3. Besides the two registries it names the second level of the expense natures.
const ClassificacaoNacional GruposDespesa[] = {
    {"1", "Pessoal e Encargos Sociais"},
    {"2", "Juros e Encargos da Dívida"},
    {"3", "Outras Despesas Correntes"},
    {"4", "Investimentos"},
    {"5", "Inversões Financeiras"},
    {"6", "Amortização da Dívida"},
    {"9", "Reserva de Contingência"},
};

// Long names are split into adjacent string literals, which the compiler joins into one; there
// must be no comma between the pieces. The two digits are also the third and fourth digit of an
// expense nature, where this list names the third level.
const ClassificacaoNacional ModalidadesAplicacao[] = {
    {"20", "Transferências à União"},
    {"22", "Execução Orçamentária Delegada à União"},
    {"30", "Transferências a Estados e ao Distrito Federal"},
    {"31", "Transferências a Estados e ao Distrito Federal - Fundo a Fundo"},
    {"32", "Execução Orçamentária Delegada a Estados e ao Distrito Federal"},
    {"35", "Transferências Fundo a Fundo aos Estados e ao Distrito Federal à conta de recursos de que tratam os §§ 1º e "
           "2º do art. 24 da Lei Complementar nº 141, de 2012"},
    {"36", "Transferências Fundo a Fundo aos Estados e ao Distrito Federal à conta de recursos de que trata o art. 25 "
           "da Lei Complementar nº 141, de 2012"},
    {"40", "Transferências a Municípios"},
    {"41", "Transferências a Municípios - Fundo a Fundo"},
    {"42", "Execução Orçamentária Delegada a Municípios"},
    {"45", "Transferências Fundo a Fundo aos Municípios à conta de recursos de que tratam os §§ 1º e 2º do art. 24 "
           "da Lei Complementar nº 141, de 2012"},
    {"46", "Transferências Fundo a Fundo aos Municípios à conta de recursos de que trata o art. 25 da Lei "
           "Complementar nº 141, de 2012"},
    {"50", "Transferências a Instituições Privadas sem Fins Lucrativos"},
    {"60", "Transferências a Instituições Privadas com Fins Lucrativos"},
    {"67", "Execução de Contrato de Parceria Público-Privada - PPP"},
    {"70", "Transferências a Instituições Multigovernamentais"},
    {"71", "Transferências a Consórcios Públicos mediante contrato de rateio"},
    {"72", "Execução Orçamentária Delegada a Consórcios Públicos"},
    {"80", "Transferências ao Exterior"},
    {"90", "Aplicações Diretas"},
    {"91", "Aplicação Direta Decorrente de Operação entre Órgãos, Fundos e Entidades Integrantes dos Orçamentos "
           "Fiscal e da Seguridade Social"},
    {"95", "Aplicação Direta à conta de recursos de que tratam os §§ 1º e 2º do art. 24 da Lei Complementar nº 141, "
           "de 2012"},
    {"96", "Aplicação Direta à conta de recursos de que trata o art. 25 da Lei Complementar nº 141, de 2012"},
    {"99", "A Definir"},
};

// Feeds the element registry only. No level is built from elements, because the levels above a
// nature stop at the modality.
const ClassificacaoNacional ElementosDespesa[] = {
    {"01", "Aposentadorias, Reserva Remunerada e Reformas"},
    {"03", "Pensões"},
    {"04", "Contratação por Tempo Determinado"},
    {"05", "Outros Benefícios Previdenciários"},
    {"06", "Benefício Mensal ao Deficiente e ao Idoso"},
    {"07", "Contribuição a Entidades Fechadas de Previdência"},
    {"08", "Outros Benefícios Assistenciais"},
    {"10", "Seguro Desemprego e Abono Salarial"},
    {"11", "Vencimentos e Vantagens Fixas - Pessoal Civil"},
    {"12", "Vencimentos e Vantagens Fixas - Pessoal Militar"},
    {"13", "Obrigações Patronais"},
    {"14", "Diárias - Civil"},
    {"15", "Diárias - Militar"},
    {"16", "Outras Despesas Variáveis - Pessoal Civil"},
    {"17", "Outras Despesas Variáveis - Pessoal Militar"},
    {"18", "Auxílio Financeiro a Estudantes"},
    {"19", "Auxílio-Fardamento"},
    {"20", "Auxílio Financeiro a Pesquisadores"},
    {"21", "Juros sobre a Dívida por Contrato"},
    {"22", "Outros Encargos sobre a Dívida por Contrato"},
    {"23", "Juros, Deságios e Descontos da Dívida Mobiliária"},
    {"24", "Outros Encargos sobre a Dívida Mobiliária"},
    {"25", "Encargos sobre Operações de Crédito por Antecipação da Receita"},
    {"26", "Obrigações decorrentes de Política Monetária"},
    {"27", "Encargos pela Honra de Avais, Garantias, Seguros e Similares"},
    {"28", "Remuneração de Cotas de Fundos Autárquicos"},
    {"29", "Distribuição de Resultado de Empresas Estatais Dependentes"},
    {"30", "Material de Consumo"},
    {"31", "Premiações Culturais, Artísticas, Científicas, Desportivas e Outras"},
    {"32", "Material, Bem ou Serviço para Distribuição Gratuita"},
    {"33", "Passagens e Despesas com Locomoção"},
    {"34", "Outras Despesas de Pessoal decorrentes de Contratos de Terceirização"},
    {"35", "Serviços de Consultoria"},
    {"36", "Outros Serviços de Terceiros - Pessoa Física"},
    {"37", "Locação de Mão-de-Obra"},
    {"38", "Arrendamento Mercantil"},
    {"39", "Outros Serviços de Terceiros - Pessoa Jurídica"},
    {"40", "Serviços de Tecnologia da Informação e Comunicação - Pessoa Jurídica"},
    {"41", "Contribuições"},
    {"42", "Auxílios"},
    {"43", "Subvenções Sociais"},
    {"45", "Subvenções Econômicas"},
    {"46", "Auxílio-Alimentação"},
    {"47", "Obrigações Tributárias e Contributivas"},
    {"48", "Outros Auxílios Financeiros a Pessoas Físicas"},
    {"49", "Auxílio-Transporte"},
    {"51", "Obras e Instalações"},
    {"52", "Equipamentos e Material Permanente"},
    {"53", "Aposentadorias do RGPS - Área Rural"},
    {"54", "Aposentadorias do RGPS - Área Urbana"},
    {"55", "Pensões do RGPS - Área Rural"},
    {"56", "Pensões do RGPS - Área Urbana"},
    {"57", "Outros Benefícios do RGPS - Área Rural"},
    {"58", "Outros Benefícios do RGPS - Área Urbana"},
    {"59", "Pensões Especiais"},
    {"61", "Aquisição de Imóveis"},
    {"62", "Aquisição de Produtos para Revenda"},
    {"63", "Aquisição de Títulos de Crédito"},
    {"64", "Aquisição de Títulos Representativos de Capital já Integralizado"},
    {"65", "Constituição ou Aumento de Capital de Empresas"},
    {"66", "Concessão de Empréstimos e Financiamentos"},
    {"67", "Depósitos Compulsórios"},
    {"70", "Rateio pela Participação em Consórcio Público"},
    {"71", "Principal da Dívida Contratual Resgatado"},
    {"72", "Principal da Dívida Mobiliária Resgatado"},
    {"73", "Correção Monetária ou Cambial da Dívida Contratual Resgatada"},
    {"74", "Correção Monetária ou Cambial da Dívida Mobiliária Resgatada"},
    {"75", "Correção Monetária da Dívida de Operações de Crédito por Antecipação da Receita"},
    {"76", "Principal Corrigido da Dívida Mobiliária Refinanciado"},
    {"77", "Principal Corrigido da Dívida Contratual Refinanciado"},
    {"81", "Distribuição Constitucional ou Legal de Receitas"},
    {"82", "Aporte de Recursos pelo Parceiro Público em Favor do Parceiro Privado Decorrente de Contrato de Parceria "
           "Público-Privada - PPP"},
    {"83", "Despesas Decorrentes de Contrato de Parceria Público-Privada - PPP, exceto Subvenções Econômicas, Aporte e "
           "Fundo Garantidor"},
    {"84", "Despesas Decorrentes da Participação em Fundos, Organismos, ou Entidades Assemelhadas, Nacionais e "
           "Internacionais"},
    {"85", "Contrato de Gestão"},
    {"86", "Compensação Financeira entre RGPS e RPPS"},
    {"91", "Sentenças Judiciais"},
    {"92", "Despesas de Exercícios Anteriores"},
    {"93", "Indenizações e Restituições"},
    {"94", "Indenizações e Restituições Trabalhistas"},
    {"95", "Indenização pela Execução de Trabalhos de Campo"},
    {"96", "Ressarcimento de Despesas de Pessoal Requisitado"},
    {"97", "Aporte para Cobertura do Déficit Atuarial do RPPS"},
    {"98", "Compensações ao RGPS"},
    {"99", "A Classificar"},
};

// Codes 7 and 8 are the intra-budget counterparts of 1 and 2, which is why the list of origins
// below repeats its names under 7 and 8. The list fills a registry and names the first revenue
// level.
const ClassificacaoNacional CategoriasReceita[] = {
    {"1", "Receitas Correntes"},
    {"2", "Receitas de Capital"},
    {"7", "Receitas Correntes Intraorçamentárias"},
    {"8", "Receitas de Capital Intraorçamentárias"},
};

// Code "<category><origin>".
const ClassificacaoNacional OrigensReceita[] = {
    {"11", "Impostos, Taxas e Contribuições de Melhoria"},
    {"12", "Contribuições"},
    {"13", "Receita Patrimonial"},
    {"14", "Receita Agropecuária"},
    {"15", "Receita Industrial"},
    {"16", "Receita de Serviços"},
    {"17", "Transferências Correntes"},
    {"19", "Outras Receitas Correntes"},
    {"21", "Operações de Crédito"},
    {"22", "Alienação de Bens"},
    {"23", "Amortização de Empréstimos"},
    {"24", "Transferências de Capital"},
    {"29", "Outras Receitas de Capital"},
    {"71", "Impostos, Taxas e Contribuições de Melhoria"},
    {"72", "Contribuições"},
    {"73", "Receita Patrimonial"},
    {"74", "Receita Agropecuária"},
    {"75", "Receita Industrial"},
    {"76", "Receita de Serviços"},
    {"77", "Transferências Correntes"},
    {"79", "Outras Receitas Correntes"},
    {"81", "Operações de Crédito"},
    {"82", "Alienação de Bens"},
    {"83", "Amortização de Empréstimos"},
    {"84", "Transferências de Capital"},
    {"89", "Outras Receitas de Capital"},
};

// Code "<category><origin><species>".
const ClassificacaoNacional EspeciesReceita[] = {
    {"111", "Impostos"},
    {"112", "Taxas"},
    {"113", "Contribuição de Melhoria"},
    {"121", "Contribuições Sociais"},
    {"122", "Contribuições Econômicas"},
    {"124", "Contribuição para o Custeio do Serviço de Iluminação Pública"},
    {"171", "Transferências da União e de suas Entidades"},
    {"172", "Transferências dos Estados e do Distrito Federal e de suas Entidades"},
    {"175", "Transferências de Outras Instituições Públicas"},
};

// Code "<category><origin><species><rubric>" (a rubric 0 is its species' own code).
const ClassificacaoNacional RubricasReceita[] = {
    {"1112", "Impostos sobre o Patrimônio"},
};

// The three-digit specification of a fund source.
const ClassificacaoNacional FontesRecurso[] = {
    {"500", "Recursos não Vinculados de Impostos"},
    {"501", "Outros Recursos não Vinculados"},
    {"540", "Transferências do FUNDEB - Impostos e Transferências de Impostos"},
    {"541", "Transferências do FUNDEB - Complementação da União - VAAF"},
    {"542", "Transferências do FUNDEB - Complementação da União - VAAT"},
    {"543", "Transferências do FUNDEB - Complementação da União - VAAR"},
    {"550", "Transferência do Salário-Educação"},
    {"551", "Transferências de Recursos do FNDE referentes ao Programa Dinheiro Direto na Escola (PDDE)"},
    {"552", "Transferências de Recursos do FNDE referentes ao Programa Nacional de Alimentação Escolar (PNAE)"},
    {"553", "Transferências de Recursos do FNDE referentes ao Programa Nacional de Apoio ao Transporte Escolar (PNATE)"},
    {"569", "Outras Transferências de Recursos do FNDE"},
    {"570", "Transferências do Governo Federal referentes a Convênios e Instrumentos Congêneres vinculados à Educação"},
    {"571", "Transferências do Estado referentes a Convênios e Instrumentos Congêneres vinculados à Educação"},
    {"573", "Royalties do Petróleo e Gás Natural Vinculados à Educação"},
    {"574", "Operações de Crédito Vinculadas à Educação"},
    {"599", "Outros Recursos Vinculados à Educação"},
    {"600", "Transferências Fundo a Fundo de Recursos do SUS provenientes do Governo Federal - Bloco de Manutenção das "
            "Ações e Serviços Públicos de Saúde"},
    {"601", "Transferências Fundo a Fundo de Recursos do SUS provenientes do Governo Federal - Bloco de Estruturação "
            "da Rede de Serviços Públicos de Saúde"},
    {"621", "Transferências Fundo a Fundo de Recursos do SUS provenientes do Governo Estadual"},
    {"631", "Transferências do Governo Federal referentes a Convênios e Instrumentos Congêneres vinculados à Saúde"},
    {"632", "Transferências do Estado referentes a Convênios e Instrumentos Congêneres vinculados à Saúde"},
    {"634", "Operações de Crédito Vinculadas à Saúde"},
    {"659", "Outros Recursos Vinculados à Saúde"},
    {"660", "Transferência de Recursos do Fundo Nacional de Assistência Social - FNAS"},
    {"661", "Transferência de Recursos dos Fundos Estaduais de Assistência Social"},
    {"665", "Transferências de Convênios e Instrumentos Congêneres vinculados à Assistência Social"},
    {"669", "Outros Recursos Vinculados à Assistência Social"},
    {"700", "Outras Transferências de Convênios ou Instrumentos Congêneres da União"},
    {"701", "Outras Transferências de Convênios ou Instrumentos Congêneres dos Estados"},
    {"706", "Transferência Especial da União"},
    {"710", "Transferência Especial dos Estados"},
    {"750", "Recursos da Contribuição de Intervenção no Domínio Econômico - CIDE"},
    {"751", "Recursos da Contribuição para o Custeio do Serviço de Iluminação Pública - COSIP"},
    {"752", "Recursos Vinculados ao Trânsito"},
    {"754", "Recursos de Operações de Crédito"},
    {"755", "Recursos de Alienação de Bens/Ativos - Administração Direta"},
    {"759", "Recursos Vinculados a Fundos"},
    {"760", "Recursos de Depósitos Judiciais"},
    {"799", "Outras Vinculações Legais"},
    {"800", "Recursos Vinculados ao RPPS - Fundo em Capitalização (Plano Previdenciário)"},
    {"801", "Recursos Vinculados ao RPPS - Fundo em Repartição (Plano Financeiro)"},
    {"802", "Recursos Vinculados ao RPPS - Taxa de Administração"},
    {"860", "Recursos Extraorçamentários"},
    {"869", "Outros Recursos Extraorçamentários"},
};

// One registry of a list: its columns and the values of a row (the code's
// column first) from a code and a name.
struct Registro {
    // Goes into the SQL text as it stands, like the column names, so both must be plain
    // identifiers.
    const char *tabela;
    const char *colunas;   // separated by commas; the first ones make the key; then the name
    // Does double duty: the number of key columns and the index of the name column. With 2 keys in
    // ORICATECONOMICA,ORICODIGO,ORINOME the name is column 2, counting from 0.
    int chaves;
    // A view only; the lists it refers to are static arrays and outlive every Registro.
    std::span<const ClassificacaoNacional> lista;
    // Must return one value for each name in colunas and in the same order, since insere binds
    // them by position.
    std::function<QVariantList(const QString &codigo, const QString &nome)> valores;
};

// For tables whose code column is text: the code goes in unchanged, with its zeros.
QVariantList codigoNome(const QString &codigo, const QString &nome)
{
    return {codigo, nome};
}

// For tables whose code column is an integer. A leading zero would be lost here, 09 becoming 9,
// and a code that is no number would become 0.
QVariantList codigoInteiroNome(const QString &codigo, const QString &nome)
{
    return {codigo.toInt(), nome};
}

// Reads the keys a table already has, then inserts the list's missing rows. A row with a known key
// is neither updated nor compared by name, so names edited in the registry stay and a repeated run
// adds only what is absent.
void insere(platform::Database &db, const Registro &r)
{
    // The column list is split once and serves the SELECT, the INSERT and the name's width, so its
    // order has to hold for all three: keys first, then the name, then any further columns.
    const QStringList colunas = QString::fromLatin1(r.colunas).split(u',');
    const QStringList chaves = colunas.mid(0, r.chaves);
    // A name longer than its column is cut to it.
    const int largura = registries::TamanhosDasColunas(db, QLatin1String(r.tabela)).at(colunas.at(r.chaves));
    QSet<QString> existentes;
    {
        // Only the key columns are read. Values are compared as trimmed text, so the padding of
        // fixed-width columns does not make a known code look new.
        platform::Query q = db.query(QStringLiteral("SELECT %1 FROM %2").arg(chaves.join(u','), QLatin1String(r.tabela)));
        q.exec();
        while (q.next()) {
            QStringList chave;
            for (int i = 0; i < r.chaves; ++i)
                chave << q.value(i).toString().trimmed();
            // The separator keeps composite keys apart: 1 and 12 give 1|12 while 11 and 2 give
            // 11|2, which would be the same text if simply joined.
            existentes.insert(chave.join(u'|'));
        }
    }
    // One placeholder per column, named by position: V0 for the first key, V1 for the next column
    // and so on. The loop over the values below relies on the same numbering.
    QStringList nomes;
    for (int i = 0; i < colunas.size(); ++i)
        nomes << QStringLiteral(":V%1").arg(i);
    // Built once and run again for each missing row with new values.
    platform::Query insercao = db.query(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                            .arg(QLatin1String(r.tabela), colunas.join(u','), nomes.join(u',')));
    for (const ClassificacaoNacional &c : r.lista) {
        // The name is cut first and trimmed afterwards, so a cut that falls just after a word
        // leaves no trailing space: Administração Geral cut to 14 characters ends as the 13 of
        // Administração.
        const QVariantList valores =
            r.valores(QString::fromUtf8(c.codigo), QString::fromUtf8(c.nome).left(largura).trimmed());
        // The key is made from the converted values and not from the list's code, so that it has
        // the form read from the table. Origin 17 was split into 1 and 7 and is looked up as 1|7.
        QStringList chave;
        for (int i = 0; i < r.chaves; ++i)
            chave << valores[i].toString();
        // The set holds only what the table had at the start and is not extended in this loop, so
        // each code may stand only once in a list.
        if (existentes.contains(chave.join(u'|')))
            continue;
        // Every placeholder is bound anew, so no value of the previous row is carried over.
        for (int i = 0; i < valores.size(); ++i)
            insercao.bind(QStringLiteral("V%1").arg(i), valores[i]);
        insercao.exec();
    }
}

}

namespace {

// A level of a nature's code: its first digits and the list of its names.
struct Nivel {
    // The level number stored with the row. In an array of levels the deepest must come last,
    // because insereNiveis takes the last one as the limit when it picks natures from the
    // registry.
    int nivel;                                      // NATNIVEL
    // Counted from the start of the code, not from the previous level, and not always equal to the
    // level: level 3 of the expense takes 4 digits.
    int digitos;                                    // of the code
    // Bridges the two ways the lists are coded. Revenue lists carry the whole prefix, such as 111,
    // while expense groups and modalities carry only their own digits.
    std::function<QString(const QString &)> chave;  // the list's code for the code's first digits
    std::span<const ClassificacaoNacional> lista;
};

// Compares the code exactly, so 3 does not match 03, and returns an empty text when the list lacks
// it. insereNiveis takes that as a level it cannot name and leaves it out.
QString nomeNaLista(std::span<const ClassificacaoNacional> lista, const QString &codigo)
{
    for (const ClassificacaoNacional &c : lista)
        if (QLatin1String(c.codigo) == codigo)
            return QString::fromUtf8(c.nome);
    return {};
}

// The levels above each nature (all of the registry's deeper than its
// levels when none is given), each inserted once.
void insereNiveis(platform::Database &db, const QString &tabela, std::span<const Nivel> niveis, int tipo,
                  QStringList naturezas = {})
{
    // NATNOME's width in this table; names are cut to it before the insert.
    const int largura = registries::TamanhosDasColunas(db, tabela).at(QStringLiteral("NATNOME"));
    // Must be settled before the loop below, which appends to naturezas: testing the list there
    // would stop collecting after the first nature.
    const bool doRegistro = naturezas.isEmpty();
    QSet<QString> existentes;
    {
        // All codes are read in both modes, because the set also prevents a second insert of
        // levels that the registry already has.
        platform::Query q = db.query(QStringLiteral("SELECT NATCOD, NATNIVEL FROM %1").arg(tabela));
        q.exec();
        while (q.next()) {
            // Padding has to go, since the length of the code later decides how many zeros a
            // level's code gets.
            const QString codigo = q.value(0).toString().trimmed();
            existentes.insert(codigo);
            // Only natures below the deepest synthetic level count as sources. For the expense
            // that limit is 3, so a row of level 4 is taken and the rows of levels 1 to 3 are not.
            if (doRegistro && q.value(1).toInt() > niveis.back().nivel)
                naturezas << codigo;
        }
    }
    platform::Query insercao = db.query(
        QStringLiteral("INSERT INTO %1 (NATCOD, NATNOME, NATTIPO, NATNIVEL) VALUES (:C, :N, :T, :V)").arg(tabela));
    for (const QString &natureza : naturezas) {
        for (const Nivel &n : niveis) {
            // Keeps the level's digits and fills with zeros to the nature's own length: 33903000
            // gives 30000000 for one digit, 33000000 for two and 33900000 for four. A nature
            // handed in shorter than the registry's codes would therefore produce shorter level
            // codes.
            const QString codigo = natureza.left(n.digitos).leftJustified(int(natureza.size()), u'0');
            // A prefix absent from the list gives no row rather than a nameless one. With revenue
            // 17180000, levels 17 and 171 are named, but 1718 is not in the rubrics, so that level
            // is passed over.
            const QString nome = nomeNaLista(n.lista, n.chave(natureza.left(n.digitos)));
            if (nome.isEmpty() || existentes.contains(codigo))
                continue;
            // Recorded at once because sibling natures share their ancestors: 33903000 and
            // 33903900 both lead to 33900000, which must be inserted only once.
            existentes.insert(codigo);
            insercao.bind(QStringLiteral("C"), codigo);
            insercao.bind(QStringLiteral("N"), nome.left(largura).trimmed());
            insercao.bind(QStringLiteral("T"), tipo);
            // The level's number and not its digit count: 33900000 is stored with level 3 although
            // it is defined by four digits.
            insercao.bind(QStringLiteral("V"), n.nivel);
            insercao.exec();
        }
    }
}

// The lookup key for lists whose codes are the full prefix, which includes both lists of
// categories, where the prefix is a single digit.
QString inteiro(const QString &digitos)
{
    return digitos;
}

// The revenue's synthetic natures are of kind 2.
void insereNiveisDaReceita(platform::Database &db, const QStringList &naturezas)
{
    // Each level adds one digit. Nature 11125000 yields 10000000, 11000000, 11100000 and 11120000,
    // named by the four lists in turn. With a rubric of 0, as in 11100000, the fourth prefix 1110
    // is not listed, and its code would equal that of the species anyway.
    const Nivel receita[] = {
        {1, 1, inteiro, CategoriasReceita},
        {2, 2, inteiro, OrigensReceita},
        {3, 3, inteiro, EspeciesReceita},
        {4, 4, inteiro, RubricasReceita},
    };
    // An empty naturezas is passed on and means every revenue nature in the registry deeper than
    // level 4.
    insereNiveis(db, QStringLiteral("NATUREZARECEITA"), receita, 2, naturezas);
}

}

// Completes both nature registries from their own contents, so it has to run after the detailed
// natures were loaded; with none there it inserts nothing. A repeated run finds the levels it
// added before and skips them.
void InsereNiveisDasNaturezas(platform::Database &db)
{
    // The empty list asks for the natures to be taken from the registry.
    insereNiveisDaReceita(db, {});
    // The expense's levels are common natures.
    const auto ultimo = [](const QString &digitos) { return digitos.right(1); };
    // Gets the first four digits and keeps the last two: 3390 becomes 90, Aplicações Diretas.
    const auto modalidade = [](const QString &digitos) { return digitos.mid(2, 2); };
    // Traced for 33903000: digit 3 is Despesas Correntes, 33 is looked up as group 3, Outras
    // Despesas Correntes, and 3390 as modality 90. The digits after these belong to the nature
    // itself and make no level.
    const Nivel despesa[] = {
        {1, 1, inteiro, CategoriasDespesa},
        {2, 2, ultimo, GruposDespesa},
        {3, 4, modalidade, ModalidadesAplicacao},
    };
    insereNiveis(db, QStringLiteral("NATUREZADESPESA"), despesa, 1);
}

// Adds the levels for the given natures only, whatever level they have in the registry.
void InsereNiveisDaReceita(platform::Database &db, const QStringList &naturezas)
{
    // insereNiveis reads an empty list as a request for the whole registry, so a caller with no
    // natures has to be stopped here.
    if (!naturezas.isEmpty())
        insereNiveisDaReceita(db, naturezas);
}

// Describes every classification table and lets insere complete each one. It does not touch the
// nature registries, whose levels come from the functions above.
void InsereClassificacoesNacionais(platform::Database &db)
{
    // The table keeps category and origin in separate integer columns: 17 becomes 1 and 7, and
    // together they form the key.
    const auto origem = [](const QString &codigo, const QString &nome) -> QVariantList {
        return {codigo.left(1).toInt(), codigo.mid(1).toInt(), nome};
    };
    const auto fonte = [](const QString &especificacao, const QString &nome) -> QVariantList {
        // Builds a ten-character code from the three-digit specification: 500 becomes 1500000000.
        const QString codigo = QStringLiteral("1") + especificacao + QStringLiteral("000000");
        // The order follows the FONTERECURSO columns below. For 500 that is 1500000000 as code and
        // original code, 1 as FONVINCULACAO and the remaining nine characters, 500000000, as
        // FONESPECIFICACAO.
        return {codigo, nome, codigo, codigo.left(1), codigo.mid(1, 9)};
    };
    // Tables spelled DESPEZA get integer codes and those spelled DESPESA get text, both from the
    // same list, so the converter has to be chosen by the table's column type and not by the list.
    const Registro registros[] = {
        {"FUNCOES", "FUNCODIGO,FUNNOME", 1, Funcoes, codigoNome},
        {"SUBFUNCOES", "SUBCODIGO,SUBNOME", 1, Subfuncoes, codigoNome},
        {"CATEGECODESPEZA", "CEDCODIGO,CEDNOME", 1, CategoriasDespesa, codigoInteiroNome},
        {"CATEGECODESPESA", "CEDCODIGO,CEDNOME", 1, CategoriasDespesa, codigoNome},
        {"GRUPONATDESPEZA", "GNDCODIGO,GNDNOME", 1, GruposDespesa, codigoInteiroNome},
        {"GRUPONATDESPESA", "GNDCODIGO,GNDNOME", 1, GruposDespesa, codigoNome},
        {"MODAPLICACAODESPEZA", "MAPCODIGO,MAPNOME", 1, ModalidadesAplicacao, codigoInteiroNome},
        {"MODAPLICACAODESPESA", "MAPCODIGO,MAPNOME", 1, ModalidadesAplicacao, codigoNome},
        {"ELEMENTODESPESA", "ELECODIGO,ELENOME", 1, ElementosDespesa, codigoNome},
        {"CATEGECORECEITA", "CERCODIGO,CERNOME", 1, CategoriasReceita, codigoInteiroNome},
        {"ORIGEMNATUREZARECEITA", "ORICATECONOMICA,ORICODIGO,ORINOME", 2, OrigensReceita, origem},
        {"FONTERECURSO", "FONCOD,FONNOME,FONCODORIGINAL,FONVINCULACAO,FONESPECIFICACAO", 1, FontesRecurso, fonte},
    };
    // Each pass reads the keys of its own table only, so no entry looks at the rows of another.
    for (const Registro &r : registros)
        insere(db, r);
}
