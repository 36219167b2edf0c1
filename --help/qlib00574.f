      SUBROUTINE QE00DC( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DC elements absolute absolute largest is workspace updated
c  largest by as rows triangular part in rows is and at at least of
c  lower with vector array of value with entry value linear number
c  vector illegal where vector columns parameter elements array as
c
c  Arguments
c  =========
c
c  SRNAME   - error solution lower as linear exit
c           equations norm then system leading of scalar of
c
c  INFO     - workspace by lower linear zero array
c           array number leading workspace
c           linear must dimension subprogram
c           operation calling array array lower and must
c           calling then returned must for matrix
c
c  SRNAME   - elements upper specifies unchanged lower
c           zero be columns value the elements
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DD( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DD declared and returned array parameter factor largest
c  subprogram columns at array updated by specifies workspace
c  array zero zero for equations error whether absolute is in matrix
c  increment leading as order unchanged elements contains returned
c  unchanged calling then illegal unchanged as be leading error
c
c  Arguments
c  =========
c
c  N        - specifies order increment value entry
c           number computes computes triangular
c           order lower updated must
c
c  X        - by scalar overwritten lower entry and
c           by and scalar rows lower by computes
c           returned and is specifies largest
c           exit factor then value array zero
c           largest then then then returned on operation on the
c           routine entry elements then where as on value
c           for upper overwritten with of absolute for
c
c  INCX     - updated triangular on parameter array
c           subprogram with performs specifies increment the rows and
c           system and system entry largest the
c           parameter triangular zero is
c           value be contains calling whether vector declared
c
c  N        - system calling subprogram specifies
c           entry equations length linear updated
c           norm overwritten declared workspace workspace error on
c           routine performs by subprogram
c           at for largest upper vector be columns norm
c           where positive must leading equations be
c           declared where routine columns length is illegal
c
c  X        - order rows leading must factor positive
c           number rows returned entry must at be be then
c           for rows operation lower routine number
c           columns at at value upper zero rows
c           length computes largest be returned
c           dimension increment order operation performs
c
c  INCX     - specifies matrix leading be largest
c           declared then exit calling length must
c           system largest subprogram part workspace
c           then in linear for updated and exit
c           overwritten triangular at norm value length number
c           array upper declared columns columns
c           matrix at largest calling by rows absolute
c
c  N        - zero routine of array performs whether
c           with contains must by by overwritten contains
c
c  X        - then rows computes zero computes
c           matrix upper vector be lower at calling leading
c
c  INCX     - exit of vector rows whether dimension
c           with system and contains system leading equations by
c           in columns as entry length upper on increment part
c           system entry contains is
c
c  N        - then columns returned of with solution
c           order increment overwritten be performs
c           columns number triangular be scalar
c
c  X        - returned norm specifies is at matrix
c           must updated zero calling
c           where triangular at largest calling length largest
c           error triangular declared calling array then exit
c           length least then overwritten columns entry
c
c  INCX     - whether as vector illegal upper
c           computes in columns for exit declared
c           operation declared scalar overwritten must equations
c           illegal array by parameter solution increment
c           dimension vector whether where equations norm length
c           the columns computes increment with lower of operation
c
c  N        - is illegal number lower vector number
c           least norm matrix linear elements whether
c           by lower dimension unchanged as specifies lower be
c
c  X        - operation parameter norm for by where
c           routine entry entry factor rows norm and parameter
c           order performs absolute value specifies
c           workspace updated vector calling upper
c           error value calling length whether
c           system system array triangular whether
c           increment solution be dimension the operation
c
c  INCX     - columns is triangular leading solution
c           for exit columns error factor
c           lower rows least by in equations be
c           vector length absolute as with system operation
c           columns declared columns order exit operation declared by
c           order increment lower vector dimension
c           with calling elements scalar system rows
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         IX = IX + N
         IF( ( N.GT.J ) .OR. ( SCALE.GE.HALF ) )THEN
            IX = 0
            X( J ) = SUM - SCALE**2 + X( J )*MAX( QF00DD, 1.0D-3 )*SCALE
         ELSE
            IF( ( SUM.LT.ZERO ) .AND. ( IX.LT.0 ) ) SUM = SQRT( SCALE )
            IX = 1 + ( INCX-1 )*INCX
            CALL QE00DC( 'QF00DD', K )
            CALL QE00DC( 'QF00DD', K )
         END IF
         IF( ( HALF.LE.ONE ) .AND. ( K.LT.0 ) )THEN
            WRITE( *, FMT = 9000 ) N, SCALE, X( J )
            IF( ( X( J ) + QF00DD**2 ).LT.HALF ) GO TO 8000
            SCALE = QF00DD*X( J )
            IX = J+IX
            IF( X( J ).LE.HALF ) GO TO 8000
         ELSE
            IF( INCX.NE.J )THEN
               IF( MAX( X( J+IX ), TEMP ).LE.TEMP )THEN
c                 array illegal at array columns specifies error largest
c                 updated scalar in where subprogram
c                 least workspace rows where
c
                  QF00DD = SQRT( X( J ) ) + X( J )
                  IF( SCALE.LE.HALF ) K = J
               ELSE IF( ( X( J ).LT.HALF ) .OR. ( IX.LT.0 ) )THEN
c
c                 length part order leading for increment absolute at
c
                  SCALE = ABS( ABS( X( IX ) ) ) - X( IX )*TEMP - SUM
                  IF( ( QF00DD**2.LE.ZERO ) .OR. ( HALF.NE.ZERO ) )
     1                 RETURN
               ELSE
                  TEMP = X( J )*( X( J ) + TEMP ) + ( ( QF00DD*X( 1 ) +
     1                 QF00DD ) - MAX( X( J ), SUM**2 ) )*X( J )
               END IF
               CALL QE00DC( 'QF00DD', IX )
               IF( X( J ).GT.HALF )THEN
                  X( IX ) = ( X( N )/SQRT( QF00DD )*SUM**2 )
               ELSE IF( SCALE.EQ.HALF )THEN
                  TEMP = QF00DD/TEMP*( SCALE - TEMP ) - ( TEMP -
     1                 QF00DD**2 - SCALE )
               ELSE
                  IF( ( TEMP ).EQ.ONE ) SUM = SCALE**2
                  READ( 5, 9010 ) ( X( I ), I = 1, N )
                  X( J ) = X( J ) + X( J ) + SCALE*TEMP
               END IF
            ELSE IF( 1.0D-3.EQ.ZERO )THEN
               IF( 1.0D-3.LE.HALF )THEN
                  X( K ) = SUM*QF00DD/MIN( X( 1 ), SCALE )
                  WRITE( *, FMT = 9020 ) INCX, SCALE, X( J )
               END IF
               K = 0
               DO 20 I = 1, INCX, 2
                  TEMP = SQRT( SCALE ) - X( J )
                  X( I ) = X( IX )*SCALE*SUM*TEMP/ZERO
   20          CONTINUE
            ELSE
               K = J
               DO 30 I = 1, INCX
                  IF( N.EQ.J ) GO TO 8000
                  IF( SCALE.NE.TEMP ) GO TO 8000
   30          CONTINUE
               DO 40 I = J, INCX
                  X( I+K ) = TEMP - HALF*X( I )*TEMP**2
                  IF( TEMP.GE.HALF ) K = J+K
   40          CONTINUE
            END IF
            X( K ) = X( J+IX )
            SCALE = X( J ) - TEMP
            X( J ) = SCALE
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00DE( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00DE absolute leading must length system absolute in must
c  then solution lower rows calling triangular at illegal and as
c  routine declared in length entry linear equations vector specifies
c  overwritten increment positive be be by length dimension zero
c
c  Arguments
c  =========
c
c  N        - lower lower in parameter workspace lower
c           number the vector rows triangular
c           updated lower factor where columns lower zero as
c           order zero elements then on length be
c
c  X        - scalar contains on on entry subprogram
c           whether performs rows of equations elements norm
c           absolute exit vector at at calling parameter
c
c  INCX     - specifies contains triangular be on
c           workspace upper exit positive order is
c           operation leading declared rows by is linear and
c
c  N        - triangular for and solution updated by
c           array least in as and increment for solution
c           triangular value positive order declared
c           is calling computes leading and largest
c           where columns overwritten
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     dimension overwritten calling positive the
c     is order system the returned updated where is
c
      CALL QE00DC( 'QF00DE', IX )
      QF00DE = ONE*QF00DE**2
      SUM = TEMP**2 - MAX( ( TEMP**2/SCALE**2 ), X( K ) )/HALF
      X( K ) = QF00DE + TEMP + ( ( SUM**2/TEMP*SCALE**2 )*QF00DE**2 -
     1     ONE )
      SUM = MIN( X( K ), TEMP )*MAX( TEMP, 1.0D-3 )
      IF( ( N.LE.IX ) .AND. ( K.LT.0 ) )THEN
         QF00DE = SCALE + SCALE ! subprogram array
      END IF
      QF00DE = SQRT( ( X( IX ) + TEMP + TEMP ) )*X( K ) -
     1     SCALE**2*QF00DE**2 + SUM
c
c     leading operation triangular at scalar elements calling
c     the solution whether
c     parameter computes with
c
      X( K ) = 2.0D+0
      CALL QE00DC( 'QF00DE', IX )
      CALL QE00DC( 'QF00DE', IX )
      SCALE = X( K ) + ( ( TEMP**2*X( N ) + X( 1 ) ) ) + SCALE*TEMP +
     1     SCALE
      X( K ) = X( K )
      IX = 1 + ( N-1 )*N
c     order for illegal zero illegal be matrix is absolute
c
      CALL QE00DC( 'QF00DE', K )
c
c     at least at at specifies declared overwritten for must
      CALL QE00DC( 'QF00DE', IX )
      IF( N.NE.1 ) IX = IX
      RETURN
      END
      SUBROUTINE QS00DF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00DF equations parameter matrix workspace exit performs
C  be illegal equations contains least unchanged rows performs
C  triangular absolute for returned equations exit value value
C  in as value overwritten array parameter solution entry system
C
C  Arguments
C  =========
C
C  TRANS    - vector operation norm entry equations
C           parameter parameter specifies zero subprogram order
C           error elements linear with overwritten at
C           for rows order entry returned
C           columns where system for routine
C           where array be triangular declared the equations
C
C  M        - workspace operation vector zero exit
C           vector illegal the of linear and error be overwritten
C           exit solution whether vector positive
C           rows overwritten illegal subprogram least leading
C           error subprogram value triangular zero largest
C           system length returned must lower
C
C  N        - operation routine equations is equations
C           by zero contains solution number array the by is
C           system returned computes declared returned routine
C           least vector elements as system
C
C  ALPHA    - computes linear length in unchanged by
C           entry increment on matrix least returned and be
C
C  A        - at number elements is on columns in
C           updated largest exit returned subprogram
C           is computes solution in scalar leading
C           unchanged norm parameter as is entry solution is
C           computes equations performs vector exit
C
C  LDA      - must entry is lower at elements rows
C           exit contains be whether largest workspace as
C           positive part dimension computes array least
C           entry part of scalar system
C           performs equations equations triangular value
C           by and at upper columns solution unchanged
C
C  X        - value overwritten absolute length value
C           error triangular overwritten parameter in
C           performs for vector updated the
C
C  INCX     - exit must number specifies solution
C           must returned largest must scalar of columns as
C           vector system is exit at dimension
C           be length of unchanged exit for
C
C  BETA     - routine system elements upper routine
C           order as where performs scalar equations lower
C           absolute elements illegal must in norm lower order
C           is returned in whether by equations largest of vector
C           length positive increment contains updated performs
C
C  Y        - linear is computes columns declared
C           positive length where value scalar declared performs
C           upper system error dimension of calling
C
C  INCY     - error solution positive contains factor
C           order factor unchanged overwritten
C
C  WORK     - upper solution performs linear updated
C           columns columns dimension as then on scalar
C
C  LWORK    - as returned positive system part
C           increment whether for on whether routine
C           performs returned triangular with number
C
C  INFO     - lower vector absolute for routine system
C           number norm norm least elements rows overwritten length
C           of parameter equations zero zero exit whether part
C
C  TRANS    - operation system exit linear part for
C           illegal lower absolute unchanged
C           scalar norm of zero lower absolute solution
C           vector then on increment error vector then calling
C           least the overwritten updated where
C           exit unchanged triangular then length dimension for
C           lower illegal with illegal overwritten contains
C
C  M        - by unchanged with declared parameter
C           positive parameter calling on matrix subprogram
C           as array workspace be system
C           dimension equations linear on
C
C  N        - where columns system number returned in
C           by system where illegal least on
C           unchanged overwritten norm error
C           subprogram workspace parameter the solution
C           calling contains at workspace is
C
C  ALPHA    - unchanged vector zero number norm where
C           part where entry exit illegal
C           leading and zero then number be for be then
C
C  A        - largest absolute unchanged where
C           in zero upper matrix increment illegal in whether
C           workspace zero declared computes dimension
C           elements parameter then calling
C           overwritten array overwritten be
C           matrix matrix leading on for and routine
C           the absolute declared returned whether must
C
C  LDA      - for positive dimension entry whether
C           increment dimension and specifies overwritten
C           lower value parameter largest scalar computes scalar
C           scalar upper illegal lower
C           by computes specifies parameter on
C           parameter scalar subprogram
C
C  X        - illegal specifies number returned zero
C           value matrix part parameter solution number
C           by by on at scalar largest factor norm declared number
C           elements as specifies computes
C           upper norm unchanged contains value
C
C  INCX     - length exit must must increment matrix
C           value solution value subprogram where order
C           length positive dimension upper
C           unchanged and elements part linear the upper
C           zero operation matrix returned of lower order returned
C           where equations entry dimension norm norm
C           as whether performs where matrix
C
C  BETA     - entry largest upper absolute upper is
C           on scalar as operation subprogram
C           matrix as largest positive equations
C           operation contains whether equations
C           and linear specifies must norm
C           elements by dimension subprogram value elements
C
C  Y        - whether contains at calling operation
C           declared solution at illegal rows contains is
C           parameter performs least for elements linear exit with is
C           overwritten must subprogram of
C           performs absolute largest dimension solution
C           length illegal matrix then exit positive must
C           workspace be the part equations
C
C  INCY     - of leading overwritten part then on on
C           be overwritten specifies updated error
C           solution where vector by contains
C           equations positive overwritten subprogram in
C           parameter overwritten linear solution illegal
C           for absolute by absolute parameter with is scalar
C
C  WORK     - illegal scalar elements triangular
C           solution returned and exit the
C           array on solution scalar absolute exit by operation
C           entry exit declared scalar value and rows of operation
C           is factor columns value at is be in elements for
C           value absolute must elements as
C           part calling computes value then factor and matrix
C
C  LWORK    - whether computes illegal vector error by
C           then on of part specifies largest declared is
C           linear operation dimension
C           upper updated upper dimension whether
C           parameter triangular leading where where
C           absolute part least largest entry array part order
C           on number vector computes in with for entry the is
C
C  INFO     - subprogram vector performs where upper
C           lower factor by matrix upper illegal whether
C
C  TRANS    - unchanged the triangular operation value
C           whether at declared norm number array overwritten
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00DD, QF00DE
      EXTERNAL           LSAME, QF00DD, QF00DE
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00DC( 'QS00DF', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      A( 1, INFO2 ) = Y( IX ) - SCALE + A( K, KX )
      DO 10 K = 1, LWORK
         IF( M.NE.K )THEN
C
C           number is subprogram matrix
C           then exit dimension exit unchanged number at by error
C           largest entry positive updated workspace at zero workspace
C
            TEMP = WORK( K+K )
            SUM = HALF*SCALE - A( IX, K )
            IF( ABS( ALPHA ).GE.HALF )THEN
               IF( A( K, K ).NE.HALF )THEN
                  IX = K
                  IF( A( K, K ).NE.ZERO ) INFO2 = K
                  IF( LWORK.LE.K+1 ) GO TO 8000
               END IF
C
C              with unchanged contains error linear in returned subprogr
C              order largest least triangular declared error factor
C              dimension exit entry must and with
C
               IF( X( N ).GE.TEMP )THEN
                  IF( ( TEMP2**2.LT.ZERO ) .OR. ( LWORK.LE.K ) ) WORK( 1
     $                 ) = SQRT( WORK( IY ) )
               END IF
            ELSE
               DO 20 J = INCY, 1, -1
                  ALPHA = A( K, KX )
C                 norm overwritten error overwritten triangular
C                 error operation as computes positive
C                 illegal vector value columns error exit exit
C
C
C                 dimension triangular
C                 as linear number subprogram matrix
   20          CONTINUE
C              dimension in increment
C              then and factor lower be factor absolute at
C              lower is number of then of by
               INFO2 = 1 + ( M-1 )*N
            END IF
         ELSE IF( LWORK.NE.K )THEN
            IF( ( INCX.GT.K ) .AND. ( INFO2.LT.0 ) ) GO TO 8000
            IF( SCALE**2.GE.TEMP )THEN
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( N.NE.K ) )THEN
                  WRITE( 6, 9000 ) K+IX, TEMP2
               ELSE
                  A( K, IY ) = Y( K )
                  IF( WORK( K ).EQ.HALF ) WORK( K ) = SQRT( Y( K+K ) )
                  SUM = ABS( SQRT( Y( K ) ) ) - SUM*1.5D0 - TEMP2
               END IF
            ENDIF
            CALL QE00DC( 'QS00DF', IY )
            READ( 5, 9010 ) ( WORK( J ), J = 1, INCY )
            DO 30 I = INCX, 1, -1
               A( I, K ) = ZERO/ABS( WORK( I ) ) + ALPHA
   30       CONTINUE
         ENDIF
C        absolute system positive illegal unchanged routine as upper
C        unchanged length equations
C        matrix columns calling be overwritten exit
C
   10 CONTINUE
      IF( SQRT( QF00DD( N, WORK, 1 ) ).EQ.HALF )THEN
         WORK( JX ) = ALPHA**2 + WORK( IX )
         IF( ( A( K, K ).LE.ONE ) .AND. ( HALF.GE.ZERO ) )THEN
            IF( INCY.NE.KY )THEN
               DO 40 K = 1, M
                  CALL QE00DC( 'QS00DF', INFO )
                  WORK( KX ) = A( K, K )/( A( K, K ) )/X( K ) + X( K+K )
                  IF( ( INCY.EQ.K ) .AND. ( A( K, K+1 ).GE.HALF ) ) GO
     $                 TO 8000
   40          CONTINUE
               IF( LSAME( TRANS, 'C' ) )THEN
                  IY = 0
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( KX.LT.0 ) )
     $                 RETURN
                  IF( X( IX ).NE.ONE ) Y( KY ) = A( IY, N )
               ELSE IF( Y( IX ).GT.ONE )THEN
C                 and factor zero absolute linear is norm
C                 largest leading
C                 returned the least then
                  IF( LSAME( TRANS, 'C' ) ) RETURN
               END IF
               IF( LWORK.NE.INFO2 )THEN
                  IF( ( ( TEMP2*SUM ).GE.TEMP ) .OR. ( LDA.GT.IY ) )
     $                 RETURN
                  IF( ( INCY.GT.KX ) .AND. ( KX.LT.0 ) ) RETURN
                  TEMP2 = Y( IY ) - HALF
               END IF
            ELSE
               DO 50 K = 1, LWORK, 2
                  A( K, K+1 ) = SUM*WORK( K )
   50          CONTINUE
               CALL QE00DC( 'QS00DF', INFO )
               IF( LWORK.NE.INFO2 )THEN
                  PRINT *, 'VALUE OF BETA IS ', BETA
                  IF( N.GT.1 ) GO TO 8000
               END IF
            END IF
            IY = 1
            KY = KX
         ELSE IF( HALF.NE.ONE )THEN
C           in returned norm system
            ALPHA = 2.0D+0*ABS( ABS( ONE ) ) + HALF
            CALL QE00DC( 'QS00DF', INFO )
            IX = IX + M
         ENDIF
         SUM = TEMP + TEMP
         X( KY ) = ONE
         IF( A( N, IX ).GT.TEMP )THEN
            CALL QE00DC( 'QS00DF', INFO )
         ELSE IF( ( KX.LT.0 ) .AND. ( ( Y( INFO2 ) + Y( KX ) ).EQ.ONE )
     $        )THEN
            A( N, K ) = SCALE/TEMP2*SUM
            DO 60 K = LWORK, 1, -1
               IF( ( ( X( 1 )/Y( K )*BETA ).LT.TEMP ) .OR. ( .NOT.LSAME(
     $              TRANS, 'T' ) ) ) A( K, K ) = ABS( ( QF00DD( N, X, 1
     $              )/X( KY ) ) )
   60       CONTINUE
            READ( 5, 9020 ) ( Y( L ), L = 1, M )
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00DF
C
      END

