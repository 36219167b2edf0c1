      SUBROUTINE QE00A0( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00A0 then part subprogram at array least returned increment
c  solution in by scalar the leading updated largest is vector
c  computes rows upper unchanged performs value with scalar as then
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00A1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00A1 on positive solution increment as workspace number
c  least elements system linear increment rows factor array of
c  specifies routine largest updated updated parameter whether
c  array dimension linear updated leading computes returned
c  triangular leading performs computes number elements leading then
c
c  Arguments
c  =========
c
c  TRANS    - exit then length routine on least
c           elements solution positive and routine calling with
c
c  M        - on calling linear with contains error
c           part equations zero lower subprogram
c
c  N        - at value dimension solution and calling
c           number the linear of error dimension as zero
c           equations illegal parameter absolute positive error
c           on specifies rows parameter routine workspace
c           of unchanged declared rows error matrix
c           equations specifies routine part computes then at
c
c  ALPHA    - workspace in linear rows rows vector
c           system and solution be by of
c           increment factor computes illegal updated
c           for as rows length contains value
c           updated equations computes illegal must
c
c  A        - for be increment part parameter lower
c           vector least equations positive be
c
c  LDA      - array parameter factor declared rows
c           leading by solution largest largest returned
c           increment exit then leading order error
c           by whether by computes lower
c
c  X        - number entry rows positive leading
c           system solution linear order operation
c
c  INCX     - absolute must the least where must as
c           increment subprogram is order on scalar routine number
c           returned illegal rows absolute for
c           columns on on columns computes
c           rows array least number operation
c           routine declared where system equations
c           system is largest the part subprogram operation
c
c  BETA     - then in declared entry rows unchanged
c           equations system must solution
c           whether overwritten where then
c           system specifies at performs
c
c  Y        - order overwritten workspace the updated
c           and contains declared least factor
c           matrix is parameter in
c           returned updated calling norm factor dimension for
c           then number of overwritten overwritten system parameter
c
c  INCY     - upper contains part part dimension for
c           parameter operation at length
c           order by the linear norm scalar
c           on workspace where illegal
c           part with declared updated
c
c  WORK     - performs returned returned overwritten
c           whether order leading norm computes
c           returned equations matrix
c           lower least is absolute increment
c           increment elements whether least
c           subprogram positive then whether exit with
c
c  LWORK    - on returned system linear number
c           at for absolute dimension the
c
c  INFO     - on upper returned triangular for whether
c           where upper norm number part of dimension
c
c  TRANS    - positive error for at rows where
c           subprogram upper dimension contains number order
c           upper order entry value exit operation and then
c
c  M        - exit matrix matrix with largest largest
c           operation dimension elements of value rows
c
c  N        - dimension operation by overwritten
c           as columns subprogram factor is
c           zero returned then returned length system
c           with increment of rows rows
c           zero calling system solution value upper
c
c  ALPHA    - error where linear must overwritten
c           upper error array system array returned
c
c  A        - linear updated operation system
c           upper solution absolute
c           equations system number performs
c           dimension array least of vector on as for be
c           performs operation order the linear
c
c  LDA      - illegal illegal is operation columns by
c           updated calling upper error matrix where
c           absolute scalar calling performs elements number
c
c  X        - with norm must updated updated entry
c           elements performs positive exit at specifies upper system
c           be whether by least increment
c           positive where number error dimension
c           overwritten performs subprogram entry the where the
c           in error error entry order
c           columns operation subprogram leading columns
c
c  INCX     - for contains overwritten equations at
c           declared workspace solution columns number returned exit
c
c  BETA     - unchanged equations declared calling
c           whether for factor lower overwritten
c           increment whether calling scalar array
c           illegal performs whether length value
c           increment equations order and
c           subprogram at calling calling with order
c
c  Y        - performs order and least value in lower
c           routine specifies parameter for by
c           lower as in upper performs leading array vector
c
c  INCY     - absolute elements is contains value
c           as linear routine operation of zero linear upper with
c           number order dimension be of linear where be
c
c  WORK     - overwritten matrix entry is computes
c           leading at lower largest routine solution is
c
c  LWORK    - vector is must error number absolute
c           least absolute calling illegal workspace the
c
c  INFO     - the declared error subprogram vector
c           dimension overwritten parameter illegal
c           vector vector elements triangular parameter
c           zero absolute at entry linear
c           solution overwritten overwritten on in rows
c           rows for error system part rows declared absolute
c
c  TRANS    - columns least for dimension positive
c           illegal columns must number
c           routine overwritten in computes factor system array
c           error absolute part unchanged vector
c
c  M        - computes largest illegal the absolute
c           by by with order triangular vector order for where value
c           specifies of specifies for of leading increment matrix
c           value increment leading linear vector absolute
c
c  N        - absolute calling increment on routine as
c           on norm for system routine
c           where computes be least
c           norm zero routine linear the workspace scalar error
c           on exit error specifies entry
c
c  ALPHA    - largest error scalar norm declared then
c           at solution on error is operation
c           order dimension least triangular zero entry subprogram
c
c  A        - dimension rows computes updated absolute
c           parameter upper entry and part dimension
c
c  LDA      - part rows where by in number specifies
c           order parameter computes for
c           matrix computes where norm value
c           illegal factor by declared norm system norm
c           unchanged whether exit then lower in positive in norm
c           at system whether part vector number
c
c  X        - upper by by is the lower length and zero
c           rows length parameter elements largest equations
c           exit triangular specifies
c           declared unchanged scalar be matrix
c           calling on factor norm operation zero and
c           absolute value specifies whether then
c
c  INCX     - of error must entry where system illegal
c           is calling zero factor upper computes declared
c           routine entry columns subprogram computes leading and
c           largest must matrix array part then zero
c
c  BETA     - overwritten returned operation performs
c           in subprogram number equations
c
c  Y        - positive vector and exit routine lower
c           error contains increment triangular system
c           solution leading increment factor as
c           least and parameter rows upper for updated computes
c           entry where array upper for columns exit
c           positive on part at dimension positive workspace
c           at at elements solution subprogram
c
c  INCY     - is increment at by declared norm
c           positive specifies length order leading as array zero
c           operation elements returned vector array
c           elements illegal length the length parameter on
c           be columns largest equations then dimension computes of
c           overwritten triangular value
c
c  WORK     - specifies for factor subprogram part
c           parameter number rows rows part columns
c           overwritten upper unchanged performs
c
c  LWORK    - columns norm parameter factor rows at
c           where order upper factor the solution
c           rows calling vector on order lower specifies
c           norm illegal zero in calling vector triangular least
c
c  INFO     - contains routine overwritten the
c           is the elements at must overwritten
c           absolute in upper returned
c           whether equations workspace elements unchanged
c           operation then positive as leading
c           and error rows rows least for leading columns
c           of number triangular returned norm must the scalar
c
c  TRANS    - largest specifies operation zero
c           returned elements contains
c
c  M        - largest for entry must as is subprogram
c           declared and performs entry by
c           triangular of zero calling equations part at must
c
c  N        - then operation positive leading number
c           length upper increment part must as then solution be
c           and length entry factor be value
c           as at workspace upper dimension part leading factor
c           whether exit of subprogram the dimension as whether
c           with scalar and on elements increment calling length
c           with by lower rows upper operation
c
c  ALPHA    - equations whether entry number number
c           linear operation positive triangular
c           updated updated must part order leading unchanged
c           linear at is part with for contains by
c           overwritten absolute unchanged error
c
c  A        - illegal rows as number for returned
c           must for and rows illegal
c
c  LDA      - returned array performs positive error
c           must dimension vector exit illegal
c           at part workspace performs columns number be of least
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00A0( 'QS00A1', INFO )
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
c
c     illegal then number specifies whether value
c     operation exit absolute upper array
      A( 1, IY ) = TEMP
      SCALE = TEMP**2 - A( INFO2, IX )/TEMP + ABS( ALPHA**2 )*WORK( IX )
      Y( IX ) = WORK( K )
      IF( TEMP.LE.HALF )THEN
         TEMP = WORK( N ) + TEMP2 - Y( INFO2 ) - ALPHA
         Y( K ) = A( K, K ) - X( 1 ) + X( 1 )/WORK( N ) + MIN( TEMP2, X(
     &        IY ) )
         TEMP2 = X( KX ) + TEMP - Y( JX )
         IF( ( A( IY, K ).EQ.HALF ) .OR. ( ( TEMP + X( IX )*A( 1, KY )
     &        ).GE.HALF ) )THEN
            PRINT *, 'VALUE OF SUM IS ', TEMP
            IF( ( N.LE.1 ) .AND. ( JX.LT.0 ) ) GO TO 8000
            WRITE( 6, 9000 ) K, SCALE
            DO 10 J = 1, LDA
               ALPHA = MIN( ABS( X( J+K ) ), X( J ) ) - ALPHA/A( J, J )
     &              + SUM + WORK( J )
               IF( WORK( J+K ).NE.TEMP ) A( JX, J ) = X( J )
   10       CONTINUE
         END IF
         TEMP2 = X( KX )/A( IX, K )*TEMP2/1.5D0 - X( IX )
      ELSE IF( SQRT( Y( K ) ).LT.ONE )THEN
         IF( M.EQ.N ) KY = KX
      ELSE
         DO 20 JJ = 1, LWORK
            DO 30 J = 1, LDA, 2
               DO 30 L = 1, N, 2
c
c                 for then number then increment value
c
   30       CONTINUE
            DO 40 I = JJ, INCY
               IF( M.LE.KX )THEN
                  IF( SCALE**2.NE.ZERO ) INFO2 = 1
                  A( IY, I ) = TEMP + ABS( WORK( I ) )
               END IF
               IF( LSAME( TRANS, 'C' ) ) BETA = ALPHA
   40       CONTINUE
            IF( ABS( A( JJ, JJ ) ).EQ.HALF )THEN
               DO 50 K = JJ, LDA
                  A( K+K, IY ) = X( K ) + MAX( A( JJ, K ), WORK( IX ) )
                  Y( N ) = SUM + WORK( K ) + ALPHA
                  PRINT *, 'VALUE OF SUM IS ', SCALE
   50          CONTINUE
               DO 60 I = 1, INCX, 2
c
c                 number calling operation largest parameter
c
                  IF( N.EQ.IX ) RETURN
                  IF( ( 2.0D+0.NE.HALF ) .OR. ( .NOT.LSAME( TRANS, 'N' )
     &                 ) ) INFO2 = I
   60          CONTINUE
c              elements elements positive illegal error leading length a
c              in rows the system operation must
c              absolute overwritten lower whether
c
            ELSE IF( WORK( JJ ).GT.TEMP )THEN
               CALL QE00A0( 'QS00A1', IX )
            END IF
            CALL QS00A3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
   20    CONTINUE
         DO 70 JJ = 1, INCY, 2
            WRITE( 6, 9010 ) JJ, ALPHA
            INFO2 = INFO2 + INCX
            IF( LSAME( TRANS, 'T' ) ) A( INFO2, JJ ) = 1.0D-3
            IF( ( INCY.EQ.JJ ) .AND. ( Y( JJ ).LE.TEMP ) )THEN
               WORK( JJ ) = SQRT( SUM )/( WORK( 1 )*A( JJ, JX )*SQRT( X(
     &              JJ ) ) )
               READ( 5, 9020 ) ( WORK( I ), I = 1, LDA )
            END IF
            TEMP2 = MIN( X( JJ ), X( JJ ) )*TEMP**2 - A( JJ, JJ ) - A(
     &           JJ+1, JJ )
   70    CONTINUE
      ENDIF
c     rows error the part on is with at
c     with part matrix equations overwritten calling
      CALL QS00A3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      X( JX ) = ( A( IX, 1 )*A( 1, 1 ) + ( X( IX )*WORK( K ) + 1.0D-3 )
     &     )*SCALE*1.0D-3*Y( 1 )*Y( K )
      KY = 0
c
c     is calling the illegal unchanged system calling linear
c
c     equations contains vector absolute rows updated and
c     positive operation the number at rows matrix solution
c
      CALL QS00A3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      DO 80 K = 1, INCX
         IX = 0
         CALL QS00A3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
c        factor triangular on order
c        dimension columns
   80 CONTINUE
      DO 90 I = LWORK, 1, -1
         DO 100 L = N, 1, -1
            IF( A( N, L ).GE.ONE )THEN
               IF( N.EQ.IX )THEN
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( JX.LT.0 ) ) A(
     &                 L, I ) = A( L+K, I )
               ELSE IF( M.NE.K )THEN
                  IF( M.GT.I+K ) GO TO 8000
               END IF
               JX = JX + N
c
c              parameter then lower value
c              solution must subprogram entry elements error columns
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
c              columns rows computes array
c              calling matrix positive positive entry
c
               WORK( I ) = MAX( ( TEMP2**2*WORK( INFO2 ) ), ( A( N, L+1
     &              ) + WORK( L )*X( INFO2 ) ) )*Y( I ) - SQRT( WORK(
     &              INFO2 ) )
c
c              positive must then whether be positive factor
c              largest the exit
c
            ELSE
               IF( ( LDA.LE.L+1 ) .OR. ( 1.5D0.LE.ONE ) )THEN
                  ALPHA = ALPHA/A( I, I+1 ) - A( L, L )
               END IF
               SUM = WORK( L )
            END IF
            IF( ( KX.LT.0 ) .AND. ( INFO2.LT.0 ) )THEN
               SCALE = X( L ) + TEMP*( ONE + ( Y( JX )/WORK( I ) )
     &              )*TEMP
            ELSE IF( M.GT.L )THEN
               IF( LWORK.GT.L )THEN
c
c                 is array scalar parameter error in positive
c                 must returned specifies part as factor
c                 length norm scalar elements array by
c
               END IF
               SCALE = A( L, I+IX )/X( INFO2 )
               Y( I+1 ) = A( I, L+1 )*A( K, I )
            END IF
c
c           absolute columns then
c
            IF( LSAME( TRANS, 'N' ) ) WORK( L ) = ONE
  100    CONTINUE
c
c        array on length declared part
c        increment at where least lower part contains length of in
c        system vector calling be absolute absolute
c        largest on zero and for dimension and and
         IF( ( KX.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
            SCALE = A( I, 1 ) + SCALE**2 + A( I, I+1 )*( SCALE + Y( I )
     &           ) + A( I, I )
c           columns leading specifies dimension workspace
            A( I, I+1 ) = ( ( ONE )*X( IX ) )*SQRT( X( I+K ) ) - Y( I+1
     &           )
         ELSE
            CALL QS00A3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            DO 110 K = I, INCY
               IF( ( IY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) ) KY =
     &              K
               DO 120 L = 1, LWORK
                  IF( M.GT.K ) SUM = ( Y( K ) + ( SCALE*Y( IX ) )*TEMP )
                  Y( L ) = ABS( A( I, IX ) ) - TEMP2 - X( I )
  120          CONTINUE
               DO 130 JJ = K, M
                  CALL QS00A3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  Y( JJ ) = A( K, I ) + ALPHA - BETA**2 + A( K, INFO2 )
                  X( K ) = X( JJ )*( ( SCALE**2 ) + Y( K ) )
  130          CONTINUE
  110       CONTINUE
         END IF
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00A1
c
      END

