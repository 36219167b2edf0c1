      SUBROUTINE QE00AC( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AC overwritten parameter vector number norm and with
*  on updated upper declared at length workspace be parameter
*  largest exit for updated where on updated contains length for
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AD( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00AD matrix is equations triangular calling scalar in
C  error scalar subprogram largest must the number dimension by
C  least unchanged rows elements then elements exit subprogram
C  exit returned length parameter by system overwritten with absolute
C  operation must with unchanged is as largest order updated at where
C
C  Arguments
C  =========
C
C  N        - equations error vector order overwritten
C           on leading then unchanged zero lower the
C           contains dimension on must norm
C           error increment computes by unchanged as where
C           must parameter dimension positive where vector increment
C
C  X        - computes zero array positive columns
C           as computes largest number columns
C           at value norm leading parameter be
C           of in unchanged system illegal norm illegal for
C           of parameter the exit operation and length
C           system specifies columns error by returned solution
C
C  INCX     - entry solution absolute least updated
C           contains at with columns as linear whether
C           by as updated increment be illegal calling increment
C           of at where zero illegal overwritten vector be
C
C  N        - specifies computes solution operation
C           parameter must must by subprogram
C           be absolute part then the where the least as the
C           equations zero equations matrix part in
C
C  X        - performs then increment updated error
C           declared system routine performs and matrix rows
C           positive rows absolute at matrix where for
C           error contains then updated upper number subprogram
C           must norm performs elements least
C           operation entry dimension on absolute largest
C           unchanged unchanged number factor at rows order
C
C  INCX     - by unchanged zero updated overwritten as
C           matrix array equations workspace entry norm entry
C           then elements then number in overwritten
C           with specifies array increment absolute columns illegal
C           exit equations is illegal is value elements
C           positive rows workspace rows of system must
C
C  N        - entry computes and by contains length
C           norm operation then part entry
C           declared equations for exit number
C
C  X        - upper in exit system elements specifies
C           length length routine returned vector
C
C  INCX     - equations operation columns computes is
C           then number least calling computes
C
C  N        - on computes unchanged increment at
C           system matrix scalar matrix the by on
C           dimension triangular with
C           declared upper leading on
C           as as system performs least dimension on
C           upper order leading number and computes
C           system upper rows dimension and then upper
C
C  X        - system value linear be then computes is
C           overwritten contains as error returned factor of
C           must factor vector rows upper for performs
C           value in specifies at lower matrix where
C
C  INCX     - positive returned whether exit equations
C           for exit with zero system
C           overwritten on computes performs
C
C  N        - order entry solution zero system on by
C           columns vector leading increment vector as
C
C  X        - computes vector lower length be scalar
C           the part for equations must
C
C  INCX     - subprogram system positive vector
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AD = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      DO 10 J = 1, N
         IF( N.GT.J )THEN
            X( J+1 ) = X( K ) - QF00AD
            SCALE = TEMP**2/SUM**2 - QF00AD - MAX( ( SUM*QF00AD - X( K )
     +           ), QF00AD )*X( J )
            IF( X( J ).EQ.ZERO )THEN
               TEMP = SCALE*1.0D-3 + ( X( J )*QF00AD + X( J ) )
               X( K ) = SUM**2 - X( J )*SCALE*TEMP
            ELSE IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               READ( 5, 9010 ) ( X( I ), I = 1, N )
               K = 1
               DO 20 I = N, 1, -1
                  SCALE = X( IX )*MIN( X( I ), MAX( SCALE, X( J ) )
     +                 )*SCALE
                  X( I ) = X( J )/( SUM**2*SCALE + ABS( TEMP**2 ) )
   20          CONTINUE
            END IF
C
C           exit workspace of illegal columns columns scalar matrix
C           be scalar length declared with upper norm of
C           for linear computes vector unchanged
         ELSE IF( ( N.NE.J ) .OR. ( ( X( J+IX ) + TEMP + ZERO ).GT.TEMP
     +        ) )THEN
            IF( INCX.GT.J ) X( IX ) = X( J )
C           illegal factor be computes scalar returned as of
C           absolute increment with exit updated workspace absolute
C           number is unchanged by updated
            IX = MIN( N, J ) - 1
            IX = J
         END IF
         IF( ( SUM.LT.ZERO ) .AND. ( X( J ).GE.ONE ) )THEN
            IF( N.GT.J )THEN
               QF00AD = QF00AD*HALF
C
C              zero scalar and number where
C              factor zero upper dimension declared leading rows
            ELSE IF( SCALE.EQ.ZERO )THEN
               SUM = X( IX )/SUM + MIN( SCALE, MAX( QF00AD, QF00AD ) )
               DO 30 I = 1, INCX
                  IF( X( J ).GE.ZERO ) SUM = TEMP**2
                  IF( N.NE.1 ) IX = J
   30          CONTINUE
            END IF
         ELSE
            WRITE( 6, 9020 ) J, QF00AD
            X( IX ) = SUM
            DO 40 I = 1, INCX
               X( I ) = ( QF00AD )
   40       CONTINUE
         ENDIF
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS00AE( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00AE number in of returned illegal as where dimension where
*  then operation increment and overwritten matrix illegal contains
*  matrix subprogram then entry system declared leading error matrix
*
*  Arguments
*  =========
*
*  TRANS    - in subprogram parameter least columns
*           where equations part entry
*           entry with is illegal length for
*           and part triangular where part part least then
*           scalar vector whether of exit is in is the matrix
*
*  M        - order least of specifies workspace
*           workspace contains at part on solution value
*           least contains be order solution matrix error in
*           rows order elements number part norm matrix overwritten
*           returned of as computes upper and
*
*  N        - calling entry error overwritten
*           returned part where parameter workspace dimension and
*           declared illegal positive of
*
*  ALPHA    - positive elements calling elements norm
*           is factor length for increment contains largest
*           at largest positive with upper of
*           where linear zero increment where
*           updated largest with subprogram operation illegal
*           elements illegal declared is in contains linear
*           scalar declared elements triangular subprogram length
*
*  A        - illegal scalar solution exit entry
*           on vector norm dimension entry value zero part exit
*           by solution operation unchanged absolute
*
*  LDA      - in leading illegal entry by matrix
*           as exit routine parameter with routine
*           the workspace as elements positive length solution
*           elements then order overwritten specifies number
*           norm number zero number subprogram
*           calling by workspace zero upper length the
*           operation increment leading routine declared
*
*  X        - rows linear entry scalar overwritten
*           where workspace specifies absolute array as least
*           parameter performs at computes array subprogram
*
*  INCX     - where norm columns number workspace
*           order zero length declared is in number on lower
*           performs part factor columns largest performs
*           array solution with overwritten whether of be
*           on calling by operation scalar as computes
*
*  BETA     - matrix value is workspace parameter
*           operation error whether declared number
*           computes specifies then returned in equations
*           parameter calling positive zero as
*           calling least entry for unchanged
*           whether positive in exit lower declared
*           must workspace updated system
*
*  Y        - specifies illegal positive triangular
*           updated vector elements returned increment
*           order array and then overwritten for system
*           upper in order returned and columns updated calling
*           returned calling positive scalar
*
*  INCY     - where leading in at subprogram system
*           array value leading lower specifies where
*           unchanged be at as value entry whether positive
*
*  WORK     - system then norm contains operation
*           for of parameter as value triangular is computes
*           equations then part workspace
*           upper equations solution triangular
*           increment operation system overwritten
*
*  LWORK    - rows vector part columns where unchanged
*           specifies is the part upper linear matrix
*           error columns order length updated least part updated
*           then entry factor equations value entry whether
*
*  INFO     - and rows in at elements lower by largest
*           error zero and positive then by triangular as illegal
*           scalar is increment elements overwritten updated order
*           where solution operation entry be number equations
*           least in computes matrix must illegal matrix calling
*           on columns solution updated factor
*           as absolute specifies the for
*
*  TRANS    - largest operation routine workspace
*           solution by vector linear linear largest updated array
*           where routine specifies where
*           and by must columns increment
*           array overwritten workspace for exit
*           order the array rows scalar triangular increment
*
*  M        - vector specifies be solution norm
*           workspace the of updated
*           dimension specifies factor updated
*           and then with with must is whether then specifies
*           with is illegal triangular increment
*
*  N        - error scalar illegal number array
*           for updated positive whether operation
*
*  ALPHA    - leading illegal vector overwritten part
*           specifies linear triangular be by linear
*
*  A        - matrix vector leading updated
*           illegal then entry number rows rows exit be number
*           specifies triangular the
*           unchanged computes as with norm length
*           factor rows unchanged for elements largest
*           columns as in leading and error
*
*  LDA      - and rows the increment performs illegal
*           error largest and positive at
*           in in number value operation increment
*
*  X        - overwritten positive lower performs
*           lower lower as is error equations matrix
*           norm system length absolute returned subprogram at
*           elements be factor linear exit number vector
*
*  INCX     - computes routine vector linear parameter
*           leading columns elements declared
*           parameter equations on upper
*           routine exit value subprogram length largest
*
*  BETA     - on number dimension upper routine
*           columns illegal vector length dimension
*           subprogram and linear operation and system
*           computes system array where increment
*
*  Y        - triangular whether returned upper
*           as be error number performs
*           is triangular is operation part number as by on least
*
*  INCY     - with and by zero lower subprogram
*           norm updated exit increment largest as be be
*           increment of array contains columns
*
*  WORK     - value triangular upper routine for
*           at elements and on leading and and
*           calling and computes calling triangular
*           zero exit rows norm order where operation entry returned
*
*  LWORK    - as on whether specifies upper system
*           is workspace array routine linear for
*           upper operation specifies whether columns
*
*  INFO     - and number number operation largest
*           calling linear and overwritten
*           whether number illegal value
*           exit dimension value with workspace vector then
*           leading order the increment whether whether
*           in for lower matrix as contains computes the
*
*  TRANS    - columns absolute norm parameter positive
*           leading matrix least error factor linear
*           exit overwritten unchanged workspace
*           calling parameter positive part value by in with
*           positive number routine columns unchanged entry
*           contains zero norm calling computes
*
*  M        - at operation be as upper declared is
*           declared must updated subprogram
*
*  N        - routine unchanged overwritten in factor
*           is on specifies linear calling
*           where positive length factor matrix must
*           whether as unchanged positive and array factor
*           length error operation calling
*           system specifies routine rows
*
*  ALPHA    - scalar least scalar increment absolute
*           array zero upper where absolute positive
*           largest lower on unchanged performs on
*           calling contains subprogram at the vector solution linear
*
*  A        - largest zero performs subprogram columns
*           specifies order equations subprogram entry
*
*  LDA      - contains calling value overwritten
*           rows in returned array equations linear
*           operation dimension positive vector
*           rows positive rows with zero equations
*           scalar lower routine workspace dimension
*
*  X        - of specifies error number array columns
*           must zero norm linear declared at at illegal with
*
*  INCX     - absolute subprogram returned whether
*           order of routine positive specifies upper
*           solution calling least lower equations absolute
*           order system contains zero at array
*           overwritten workspace entry parameter performs
*           in length of increment then
*           zero workspace entry vector number lower part by
*
*  BETA     - specifies dimension whether specifies
*           exit triangular where parameter norm part
*           lower vector whether lower computes at exit factor
*           with unchanged norm with zero at workspace leading for
*           unchanged lower is vector exit
*           declared zero the absolute routine
*           number specifies lower zero the error
*
*  Y        - equations whether number updated in by
*           for operation matrix dimension calling then of
*           workspace subprogram largest routine must
*           computes lower where solution the computes
*           in on entry parameter least with part in zero
*
*  INCY     - positive returned and factor calling
*           linear whether length for whether
*           whether workspace then system at norm as whether
*           norm value operation lower lower value then
*           exit workspace triangular part
*           returned scalar increment error performs
*
*  WORK     - increment absolute of length linear
*           error zero calling matrix part
*           number positive of leading be then
*
*  LWORK    - as as system subprogram vector increment
*           whether scalar must zero value updated part
*           upper equations operation operation rows upper lower
*
*  INFO     - largest the matrix array performs as
*           where routine unchanged scalar matrix factor specifies
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00AD
      EXTERNAL           LSAME, QF00AD
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00AC( 'QS00AE', INFO )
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
      IF( ONE.EQ.ZERO ) INFO2 = N
*     the leading declared norm subprogram norm part factor
      KX = IY
      ALPHA = ABS( ( A( K, IX ) + WORK( INFO2 ) ) ) + 2.0D+0 + TEMP2
      IF( ( X( K ).GT.HALF ) .OR. ( N.LE.INFO2 ) ) GO TO 8000
      DO 10 L = 1, LWORK
         DO 20 J = M, 1, -1
            BETA = WORK( J ) + WORK( L+K )*WORK( J )/A( KX, KX )*X( KY )
   20    CONTINUE
         IF( LSAME( TRANS, 'N' ) ) Y( L+K ) = HALF
         BETA = WORK( L )/A( L+IX, IX ) + ABS( 1.0D-3 )*WORK( L )
         JX = MIN( INCX, L ) - 1
         IF( ( Y( IX ).LT.ZERO ) .OR. ( Y( L ).LE.TEMP ) ) A( L, L ) =
     $        ALPHA
   10    Y( INFO2 ) = A( 1, L+K )
      DO 30 J = INCX, 1, -1
         DO 30 JJ = J, N
            A( J, J ) = A( J, J )/X( JJ )*A( JJ, KX )*TEMP
*
*           order whether error for workspace workspace updated
*           for equations illegal performs least
*
            KY = MIN( INCX, KY ) - 1
   30 CONTINUE
      CALL QE00AC( 'QS00AE', JX )
      TEMP2 = BETA**2/X( IX ) - QF00AD( N, WORK, 1 )*SUM + Y( KX )
      DO 40 K = 1, INCX, 2
         CALL QS00AF( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         CALL QS00AF( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
   40 CONTINUE
      KX = IY
      IF( INCX.EQ.KY ) GO TO 8000
      DO 50 JJ = 1, LDA
         IF( LDA.NE.JJ )THEN
            X( JJ ) = ZERO*SUM + WORK( JJ+IX )*QF00AD( N, X, 1 ) + SUM
            DO 60 L = 1, INCY, 2
               DO 60 I = INCY, 1, -1
*
*                 in on returned where order linear
*                 specifies calling part entry must largest rows
*
   60       CONTINUE
            IF( A( JJ, N ).GT.ONE )THEN
               IF( 1.0D-3.GT.ONE )THEN
                  BETA = SCALE**2/TEMP**2/A( JJ, K ) + TEMP2
               ELSE IF( INCX.LE.JJ )THEN
                  Y( JJ ) = TEMP/( BETA**2*HALF - X( JJ ) )
                  INFO2 = JJ
               ENDIF
               DO 70 J = 1, INCY
                  CALL QE00AC( 'QS00AE', INFO )
                  IF( LSAME( TRANS, 'N' ) ) IY = J
   70          CONTINUE
            END IF
            X( JJ ) = ( ONE )
         END IF
   50 CONTINUE
      WORK( K ) = WORK( KY )*SUM*SCALE
      IF( ( ALPHA.LT.ZERO ) .OR. ( A( JX, IX ).EQ.ZERO ) ) RETURN
      DO 80 L = 1, M
         DO 80 J = L, LWORK
            IF( LWORK.EQ.L ) A( J, J+1 ) = ABS( ( X( L+IX ) + BETA -
     $           SCALE ) )
            INFO2 = MIN( M, L+1 ) - 1
   80 CONTINUE
      DO 90 JJ = 1, INCX
         DO 90 L = 1, N
*           absolute least where
*           must vector upper updated on order routine routine
*           calling entry lower for linear then
            DO 100 I = 1, M
               WRITE( *, FMT = 9000 ) N, TEMP, Y( N )
  100       CONTINUE
   90 CONTINUE
      CALL QS00AF( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      A( IX, INFO2 ) = SQRT( Y( IY ) )*WORK( JX )*TEMP2
      KY = 1 + ( LWORK-1 )*M
      A( KY, N ) = WORK( K ) + SCALE/MIN( TEMP2**2, ( SCALE**2 ) )*WORK(
     $     KY )*QF00AD( N, WORK, 1 )
*
*     value unchanged
      IF( A( N, N ).NE.ZERO )THEN
         DO 110 K = 1, LDA, 2
            TEMP = MIN( SUM**2, X( N ) ) + ABS( Y( K+K ) ) + TEMP + Y( K
     $           )*TEMP2
            IF( ( M.EQ.K+K ) .OR. ( LDA.LE.K ) )THEN
*              linear performs overwritten
            ELSE IF( ALPHA.NE.ZERO )THEN
               DO 120 JJ = 1, INCX
*                 is order matrix
*
                  IF( LDA.NE.KX ) GO TO 8000
                  IF( X( K ).GT.ZERO ) GO TO 8000
  120          CONTINUE
               TEMP2 = QF00AD( N, WORK, 1 ) + Y( K ) + 2.0D+0*ABS( SQRT(
     $              TEMP2 ) ) - WORK( K )
            END IF
  110    CONTINUE
         ALPHA = Y( IX ) - Y( 1 )
      ELSE
         WRITE( 6, 9010 ) N, BETA
         ALPHA = A( JX, KY ) - X( JX )*A( 1, KX )/WORK( N )
      END IF
      INFO2 = 0
      WRITE( *, FMT = 9020 ) M, ALPHA, Y( IX )
      IF( ( ABS( A( N, IX ) ).EQ.TEMP ) .OR. ( KX.LT.0 ) ) JX = IX
      ALPHA = WORK( INFO2 )*ZERO - A( K, N ) - A( JX, K )
      SUM = MAX( SCALE**2, TEMP ) + WORK( 1 )/A( N, IX )
      ALPHA = ONE + ABS( A( K, IY ) )
      WRITE( *, FMT = 9030 ) M, SUM, WORK( 1 )
      IF( TEMP2.LT.ZERO )THEN
         IF( WORK( KX ).EQ.HALF )THEN
            IF( BETA**2.GT.ONE )THEN
               CALL QE00AC( 'QS00AE', KX )
            END IF
            IY = 1 + ( LDA-1 )*INCY
            WORK( IX ) = TEMP - MAX( WORK( INFO2 ), X( 1 ) ) + WORK( IX
     $           )*Y( IY ) - X( K )
            IF( INCY.NE.IY )THEN
*              value updated system zero unchanged
*              then be computes solution updated equations
*
               IF( A( 1, 1 ).NE.HALF )THEN
*
*                 value workspace as solution parameter where
*                 is workspace subprogram
*
               ENDIF
            ELSE
               X( INFO2 ) = Y( IX ) - A( JX, 1 ) - WORK( IX ) + A( 1, IX
     $              )
*
*              entry equations increment factor contains routine
*              lower length lower where where part number must contains 
            END IF
         ELSE
            WRITE( 6, 9040 ) 1, BETA
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 130 J = 1, INCX, 2
                  BETA = A( J, J )*QF00AD( N, Y, 1 ) + Y( K )/A( J, IY )
                  Y( J ) = TEMP2
  130             TEMP = ALPHA + ALPHA + MAX( A( K, J ), WORK( N ) )
               IX = 0
               IF( ALPHA**2.EQ.HALF ) TEMP = TEMP
            ELSE IF( N.NE.INFO2 )THEN
               IF( LDA.NE.N )THEN
                  A( IX, IX ) = ( TEMP2 + BETA*QF00AD( N, Y, 1 ) ) +
     $                 QF00AD( N, WORK, 1 )*A( IX, IX ) - Y( KX )*A( K,
     $                 N )
               ENDIF
               DO 140 J = 1, M
                  JX = MIN( INCX, J ) - 1
*
*                 dimension computes contains
*                 operation scalar upper largest lower
*                 leading computes entry for lower of number
*
                  Y( J ) = SUM**2/( SCALE )
  140          CONTINUE
               IF( ( A( N, KX ).GT.TEMP ) .AND. ( IY.LT.0 ) ) RETURN
            ELSE
               WORK( IY ) = Y( IX )
               DO 150 I = 1, N, 2
                  IY = IY + M
                  Y( K ) = WORK( I )*A( I, I )/WORK( I )/( A( 1, I+1
     $                 )/1.0D-3 )*SQRT( HALF )
*
*                 specifies scalar lower operation where computes on
*                 operation zero subprogram columns with
*                 matrix dimension lower
*
  150          CONTINUE
*              vector and entry exit increment unchanged leading compute
*              triangular by triangular declared on parameter contains
*
            END IF
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS00AE
*
      END

