-- The entities taking part in a public consortium: a municipality ("M",
-- with its code), a state ("E", with its abbreviation) or another body.
CREATE TABLE CONSORCIADOS (
    CSDCOD      INTEGER NOT NULL,
    CSDCNPJ     VARCHAR(14),
    CSDNOME     VARCHAR(100),
    CSDTIPO     VARCHAR(1),
    CSDCODIGO   VARCHAR(10),
    CSDUF       VARCHAR(2),
    CSDINGRESSO DATE,
    CSDSAIDA    DATE,
    CSDENDERECO VARCHAR(100),
    CSDTELEFONE VARCHAR(20),
    CSDEMAIL    VARCHAR(100),
    CONSTRAINT PK_CONSORCIADOS PRIMARY KEY (CSDCOD)
);
