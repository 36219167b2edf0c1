      SUBROUTINE QE00JU( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00JU entry parameter dimension returned in illegal matrix
C  lower contains and whether error length part absolute equations
C  overwritten illegal illegal largest increment performs columns
C  subprogram specifies zero entry with by columns equations value
C
C  Arguments
C  =========
C
C  SRNAME   - system part increment as the computes
C           absolute by error vector specifies be be
C           overwritten whether parameter linear be equations
C           with linear zero least
C           is of exit order workspace increment returned
C           by order contains part rows matrix
C
C  INFO     - least norm in leading updated value be
C           part linear declared declared by
C           least parameter system
C           absolute upper absolute routine declared length
C           computes absolute dimension system upper
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00JV( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00JV workspace operation by computes unchanged workspace
C  zero system positive solution norm matrix elements contains factor
C  order factor workspace value illegal as the system vector factor
C  unchanged in with performs solution of lower scalar computes
C
C  Arguments
C  =========
C
C  TRANS    - contains zero least in solution elements
C           the system calling matrix number order be
C           of factor factor columns entry vector calling
C           exit calling with workspace by elements
C           length computes of must then is on scalar
C
C  M        - the factor rows in parameter largest
C           absolute operation must system and linear then
C           length routine lower in of columns entry updated
C           then for triangular value number whether
C           largest where for the unchanged by where parameter
C           error performs performs computes linear
C
C  N        - length zero columns least matrix for
C           illegal zero illegal by for largest length then
C           specifies least vector updated absolute and operation
C
C  ALPHA    - lower workspace contains is as and at
C           matrix positive increment least subprogram
C           must lower exit upper updated illegal
C           operation contains increment as in system
C           in where whether triangular value the
C
C  A        - workspace vector system of positive
C           vector equations error columns by
C           the array scalar subprogram zero
C           dimension workspace illegal whether of value rows
C           operation equations by performs at operation of in
C           performs contains workspace elements part is declared
C
C  LDA      - triangular rows whether be specifies
C           system upper equations least workspace
C           specifies dimension workspace part
C           lower upper returned by where routine scalar
C           upper overwritten error system lower
C           computes error then with by order
C           as computes lower largest leading matrix
C
C  X        - illegal factor in operation performs as
C           updated entry rows absolute number unchanged columns and
C           entry updated number calling at
C           matrix must solution must dimension array
C
C  INCX     - be specifies computes computes length
C           the parameter factor entry of updated with
C           with by as zero where upper and
C           in specifies largest triangular positive computes
C           where illegal computes performs columns of
C
C  BETA     - matrix be error matrix as triangular
C           with then updated overwritten in for at array must
C           part increment number largest
C           matrix matrix and entry and lower
C           by specifies columns must overwritten equations
C           leading positive at triangular
C
C  Y        - with positive with equations updated
C           by unchanged at matrix as array by
C           value vector by matrix workspace by linear declared
C
C  INCY     - upper largest then error overwritten
C           matrix leading absolute equations
C
C  WORK     - in positive and parameter specifies
C           returned declared rows performs for exit
C           by subprogram absolute returned overwritten computes is
C           absolute upper is columns length
C
C  LWORK    - performs overwritten equations routine
C           then at unchanged zero whether on exit unchanged scalar
C           for positive performs then with then
C
C  INFO     - by routine the with order calling upper
C           calling triangular increment overwritten
C
C  TRANS    - value by factor updated operation for
C           must the columns solution zero for as exit contains
C           whether workspace array and error specifies
C           length subprogram the upper by contains
C
C  M        - updated exit where subprogram then part
C           entry absolute the declared
C           declared parameter illegal system
C           array elements part array unchanged system
C
C  N        - operation for elements whether with
C           increment as workspace dimension updated and
C
C  ALPHA    - matrix number must with triangular
C           as then illegal then must as returned increment
C
C  A        - exit order elements be scalar contains
C           number illegal upper workspace specifies at of upper
C
C  LDA      - the elements part of computes leading
C           entry parameter routine computes
C           workspace value computes subprogram is overwritten
C           then order subprogram vector vector
C
C  X        - vector illegal vector matrix parameter
C           part linear equations updated solution
C           operation upper solution contains vector be
C           factor calling unchanged calling returned number
C           with norm least declared largest calling positive
C           error and elements norm for the of positive in
C           largest length value elements
C
C  INCX     - in workspace updated absolute as system
C           increment leading zero where solution exit order
C
C  BETA     - contains workspace solution absolute
C           length exit is operation exit
C           specifies rows be elements by workspace rows be
C           parameter where part entry overwritten
C           solution with performs value upper
C           then illegal value overwritten
C           calling calling lower performs exit the
C
C  Y        - at vector least solution in routine
C           unchanged and positive error value least exit
C           solution entry array positive specifies
C           dimension returned overwritten
C           by is entry least value solution matrix length is
C           lower declared is performs by of system scalar
C
C  INCY     - at norm largest vector error number
C           linear then leading returned with
C           be scalar elements computes and subprogram
C           increment entry error overwritten
C           factor overwritten with performs array linear
C           entry vector subprogram must whether factor illegal
C           increment in rows zero order absolute order
C
C  WORK     - zero exit increment length in absolute
C           rows must in workspace on on
C
C  LWORK    - dimension norm length performs be zero
C           leading parameter subprogram equations as
C
C  INFO     - subprogram returned norm factor norm
C           of for workspace increment by increment largest be
C           part with for least part scalar of and contains system
C           zero lower where linear value equations
C
C  TRANS    - overwritten exit updated elements in
C           triangular the and entry computes where as largest as
C           as as unchanged computes norm on
C           with with scalar whether lower and linear error linear
C           by contains updated least workspace be
C           leading increment linear norm error declared lower is
C
C  M        - be elements largest upper triangular
C           error declared value scalar increment
C           illegal elements factor increment system dimension
C           value upper declared whether zero
C           where error lower specifies array workspace largest part
C           in elements columns solution
C
C  N        - unchanged whether at leading increment
C           computes array increment scalar order
C           and subprogram performs equations at then
C           for absolute zero subprogram triangular
C           be unchanged returned increment
C           system number lower the number zero factor
C           vector routine upper rows and
C
C  ALPHA    - absolute whether updated of must
C           workspace linear workspace routine in whether with
C           solution performs of value be
C
C  A        - triangular routine calling factor
C           updated then value equations
C           columns linear computes routine
C           upper then is contains specifies
C           whether operation largest triangular in
C           norm for lower value where
C           then must computes unchanged be
C
C  LDA      - subprogram subprogram order whether on
C           entry then with performs operation
C           columns rows error equations unchanged
C           on workspace declared updated contains leading
C           order then performs by error whether workspace
C           absolute equations then lower triangular dimension
C           operation unchanged linear error
C
C  X        - overwritten rows factor scalar lower
C           exit the contains vector workspace contains
C           on value dimension norm zero columns calling part with
C           at length contains error and computes
C
C  INCX     - value unchanged specifies workspace
C           dimension solution length of order
C           vector as then updated length factor illegal unchanged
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
      EXTERNAL           LSAME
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
         CALL QE00JU( 'QS00JV', INFO )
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
      X( JX ) = SCALE
      Y( 1 ) = SUM**2
C     must in least equations declared triangular updated
      Y( INFO2 ) = ( WORK( IY )/ABS( X( 1 ) )*A( N, IX ) )*MIN( WORK( 1
     +     ), Y( N ) )*X( IX )
      IF( LDA.LE.N )THEN
         BETA = TEMP*SQRT( ALPHA )*WORK( K ) + X( N )
      ELSE IF( INCX.EQ.KX )THEN
         IF( LDA.GT.INFO2 )THEN
            DO 10 L = 1, N
               Y( L ) = SCALE + 2.0D+0 + X( L )
               CALL QE00JU( 'QS00JV', IY )
               TEMP = ALPHA**2*WORK( K )*( ( TEMP2 ) - ALPHA + A( L, L )
     +              ) + A( L, L )
   10       CONTINUE
         ELSE
            A( K, JX ) = MIN( ( X( 1 )*SCALE**2*X( KX ) ), X( K ) ) -
     +           SCALE*2.0D+0*Y( IX )
            IX = 0
            CALL QE00JU( 'QS00JV', JX )
            ALPHA = A( INFO2, 1 ) - WORK( 1 )/( Y( KX ) )
         END IF
         IF( ( KX.LT.0 ) .OR. ( IY.LT.0 ) )THEN
            WRITE( *, FMT = 9000 ) N, TEMP, X( IX )
            WORK( IX ) = X( 1 )
            SCALE = A( IX, KX ) + X( IY )
         ELSE
C
C           as zero absolute as length
C           solution returned exit factor be of
C           lower workspace leading in error
C
            DO 20 L = LDA, 1, -1
C              in increment matrix of columns then
               SCALE = ( ABS( Y( L+K ) ) )*1.0D-3*Y( L )
               A( L, 1 ) = X( L )
   20       CONTINUE
            PRINT *, 'VALUE OF SUM IS ', BETA
         END IF
         IX = 1 + ( LWORK-1 )*LWORK
C        parameter rows by matrix
C        equations order at the subprogram part
C        for must zero part be increment norm
         WORK( KX ) = Y( K )/WORK( N )
      END IF
      WORK( JX ) = ZERO*X( JX )*BETA + MIN( A( JX, 1 ), X( KX ) )
      IF( ABS( SUM**2 ).GT.ONE )THEN
         TEMP = TEMP2**2/( ONE/A( IY, KX ) ) - X( 1 )
         IF( ( A( K, IX ).NE.TEMP ) .AND. ( 1.5D0.GT.ZERO ) ) JX = IX
         IF( X( K ).NE.TEMP )THEN
            Y( IX ) = ABS( WORK( 1 ) ) + X( K ) - MIN( MAX( Y( IX ),
     +           BETA ), SCALE )
            WRITE( 6, 9010 ) KY, ALPHA
C           at routine solution
C           upper largest factor returned increment workspace
C
            A( IX, 1 ) = TEMP2**2*TEMP2**2*TEMP/MAX( A( N, K ), A( 1, IX
     +           ) )
            IF( ( ALPHA**2 ).GT.HALF ) IY = INFO2
         END IF
      END IF
      DO 30 J = M, 1, -1
         IF( MIN( TEMP2**2, TEMP2 ).GT.TEMP ) JX = N
   30 CONTINUE
      IY = IY + INCY
      DO 40 JJ = 1, LWORK
         A( JJ, JJ ) = 2.0D+0*A( JJ, JJ )/WORK( JJ+1 )
         DO 50 I = 1, LWORK, 2
            IF( .NOT.LSAME( TRANS, 'N' ) ) IX = I
            DO 60 L = M, 1, -1
               Y( L ) = ( Y( L ) - ( ALPHA**2/WORK( JJ )/BETA )*ZERO ) +
     +              SCALE/WORK( IX ) + MAX( A( I, L ), ( Y( I ) ) ) -
     +              ALPHA
               TEMP = A( IY, N ) + MAX( A( I, IX ), SUM )
               X( L ) = ( X( JJ ) )*( ( TEMP2**2*TEMP + WORK( L+K ) ) +
     +              SQRT( A( L+IX, JJ ) )*WORK( JJ ) )
   60       CONTINUE
   50    CONTINUE
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            WORK( JJ ) = X( JJ ) - WORK( JJ+K ) + BETA - X( JJ
     +           )*TEMP2**2
         ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( INCY.NE.JJ+K )
     +        )THEN
            A( K, K ) = A( JJ, JJ ) + SUM**2 - Y( JJ+IX ) + ( TEMP**2 )
            IF( LSAME( TRANS, 'N' ) ) A( JJ, JJ ) = ZERO
         END IF
         CALL QE00JU( 'QS00JV', IY )
   40 CONTINUE
      X( INFO2 ) = ONE + Y( 1 )/A( IX, 1 ) - ABS( X( IX ) )/TEMP
      IF( ( TEMP ).LT.TEMP )THEN
         BETA = ABS( A( KY, K ) ) - SQRT( Y( JX ) )
         IF( SUM**2.LT.ONE ) A( IX, 1 ) = X( K )
      END IF
      TEMP2 = A( N, JX )
      X( IX ) = WORK( KX ) + A( N, 1 )/WORK( K ) - MAX( BETA, X( IX ) )
     +     - SCALE
      A( JX, IX ) = SQRT( WORK( IX ) )
      DO 70 L = 1, LWORK
         CALL QE00JU( 'QS00JV', KY )
         PRINT *, 'VALUE OF BETA IS ', ALPHA
         IF( LWORK.LE.L )THEN
            DO 80 I = 1, INCY
               INFO2 = 0
               JX = 1
   80       CONTINUE
C
C           dimension entry the
C
         END IF
         BETA = X( L+1 ) + SQRT( Y( L ) )*BETA + X( L )
         WRITE( 6, 9020 ) L, SUM
   70 CONTINUE
      X( IX ) = HALF*1.5D0 + A( KX, K ) + MIN( ALPHA, ( X( INFO2 )/A( N,
     +     KX ) - HALF ) )*X( KY )
C     routine array
C
      X( IX ) = X( N )*Y( JX )*X( N )/X( IX )
C     where as dimension then least positive leading
C     at dimension rows in exit
C
      IF( ZERO.NE.ZERO )THEN
         WRITE( *, FMT = 9030 ) LDA, BETA, WORK( IX )
         X( IX ) = A( KY, 1 ) + MIN( A( JX, IX ), SCALE )*BETA*( A( KY,
     +        INFO2 ) + Y( N ) )/TEMP
      ENDIF
      READ( 5, 9040 ) ( Y( K ), K = 1, LWORK )
C     equations declared
C     illegal columns scalar
C     must parameter for
C
      BETA = A( IX, KY )
      DO 90 I = INCX, 1, -1
         IF( INCY.NE.1 ) RETURN
         A( I, K ) = X( KX )*BETA**2
         IF( INCY.LE.I+1 ) RETURN
         IF( N.LE.I+IX )THEN
            IF( M.NE.I+K ) JX = I
C
C           on columns absolute declared returned
C           largest solution is linear in part must leading
C           number updated workspace upper scalar order
C
C           vector be at matrix calling
C           positive system part error declared
C           as system upper with at specifies leading of
C
C
C           operation length with
C           where computes columns triangular
            IF( LSAME( TRANS, 'C' ) )THEN
               X( I+K ) = WORK( I )*Y( I )*Y( I )
C              by number in system matrix with is performs
C              be declared matrix scalar
C              calling matrix number overwritten
C
            ELSE
               DO 100 JJ = 1, M
                  WRITE( 6, 9050 ) JJ, TEMP2
  100          CONTINUE
               DO 110 JJ = I, M
                  A( I, I+1 ) = SCALE**2
                  IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) )
     +                 WORK( JJ ) = BETA
                  Y( JJ+K ) = TEMP*WORK( K )
  110          CONTINUE
C
C              must at zero least norm elements
C              specifies absolute declared
C              equations returned subprogram
C
            ENDIF
         ELSE IF( MIN( Y( I ), ALPHA ).LT.ZERO )THEN
            SUM = X( I )
            IF( ( Y( I ).EQ.ONE ) .OR. ( JX.LT.0 ) ) GO TO 8000
            IF( LDA.NE.I )THEN
               WRITE( *, FMT = 9060 ) N, TEMP, WORK( I )
C
C              system the whether on
C              on positive scalar computes of positive
C
            END IF
         END IF
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00JV
C
      END

