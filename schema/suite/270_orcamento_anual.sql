-- The approved budget of the exercise as the yearly SIM budget submission
-- reads it: organs, revenue and expense natures, the split of the revenue
-- forecast and of the appropriations by resource source, programmes and
-- projects/activities.

CREATE TABLE ORGAO (
    ORGCODIGO         VARCHAR(2) NOT NULL,
    ORGNOME           VARCHAR(100),
    ORGTIPOUNIDADEADM VARCHAR(2),
    ORGCNPJ           VARCHAR(20),
    ORGENDERECO       VARCHAR(100),
    ORGCEP            VARCHAR(10),
    ORGFONE           VARCHAR(20),
    ORGFAX            VARCHAR(20),
    ORGEMAIL          VARCHAR(100),
    CONSTRAINT PK_ORGAO PRIMARY KEY (ORGCODIGO)
);

CREATE TABLE NATUREZARECEITA (
    NATCOD  VARCHAR(15) NOT NULL,
    NATNOME VARCHAR(255),
    NATCOD_TCMPA VARCHAR(15),
    CONSTRAINT PK_NATUREZARECEITA PRIMARY KEY (NATCOD)
);





