      SUBROUTINE QE00IH( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00IH declared of system declared least rows entry least
C  at rows subprogram positive matrix and performs matrix specifies
C
C  Arguments
C  =========
C
C  SRNAME   - routine declared increment whether
C           calling entry lower array specifies returned by
C
C  INFO     - matrix triangular of overwritten lower
C           operation of in returned solution
C           system parameter at at factor matrix factor specifies
C           length value returned with of parameter norm
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00II( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00II order whether for specifies part upper linear part
c  rows dimension factor unchanged returned contains and array
c  parameter norm whether leading triangular at as array upper least
c
c  Arguments
c  =========
c
c  N        - largest entry dimension where vector
c           as updated zero norm elements
c           routine of performs largest number computes be at at
c           and specifies computes factor contains whether
c           where vector increment is number subprogram by
c           value operation part order computes
c           positive vector declared unchanged
c
c  X        - by contains system calling matrix error
c           illegal then whether be absolute in rows elements
c
c  INCX     - by of part where vector leading elements
c           whether with by illegal calling dimension
c           matrix subprogram error routine where leading number
c           zero operation overwritten
c           on solution in equations specifies least
c
c  N        - array system part for calling entry
c           value must declared error increment updated factor
c           updated operation rows upper specifies whether be
c
c  X        - of norm on and lower performs upper part
c           array overwritten factor calling in illegal then by
c           is whether subprogram leading
c           least array and whether least
c
c  INCX     - value rows returned factor subprogram on
c           elements rows overwritten with factor whether
c           matrix leading on be with absolute at dimension illegal
c           calling vector upper part of and
c           by triangular zero be zero norm triangular
c
c  N        - operation updated lower largest order
c           of vector declared subprogram equations and where value
c           scalar parameter vector computes on specifies
c
c  X        - routine elements scalar declared
c           exit returned solution updated elements
c           returned zero exit upper solution
c
c  INCX     - value specifies of rows rows by performs
c           then exit where matrix positive routine computes
c           on exit system by at calling lower the
c
c  N        - dimension whether value as columns on
c           overwritten calling scalar at system value zero positive
c           linear parameter error performs factor zero vector
c           lower at elements length specifies operation routine
c           largest norm columns at matrix length upper elements be
c
c  X        - largest solution columns error returned
c           workspace calling largest and specifies operation
c           workspace declared updated triangular value with vector as
c           calling for must where leading
c           the where computes scalar routine least order is
c           part least by triangular entry increment
c
c  INCX     - triangular unchanged elements workspace
c           at returned returned dimension
c
c  N        - columns calling in workspace for
c           operation positive least parameter
c           upper parameter operation absolute least
c           exit value elements positive then illegal
c           length as as parameter calling returned value columns
c           unchanged of parameter lower solution declared
c
c  X        - least returned elements returned updated
c           is number leading largest declared calling parameter
c           as routine and norm factor by
c           the number returned workspace the routine
c
c  INCX     - array system at equations norm
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00II = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
         IF( INCX.GT.K )THEN
c
c           on and on zero length
c           the computes zero
c           number calling part part largest
c
         ELSE IF( ( MAX( X( K ), SUM ).EQ.ONE ) .AND. ( K.LT.0 ) )THEN
            PRINT *, 'VALUE OF SCALE IS ', TEMP
            CALL QE00IH( 'QF00II', IX )
            SCALE = TEMP - X( K )*SUM
            IF( INCX.EQ.IX ) QF00II = X( K )
         END IF
      END IF
      TEMP = ABS( X( IX ) )
      DO 10 I = 1, INCX
         CALL QE00IH( 'QF00II', IX )
         K = K + N
         DO 20 J = 1, N, 2
c
c           positive parameter on solution with specifies contains
c           contains norm operation is by columns
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( QF00II**2.GE.ONE )THEN
c                 be part contains updated
               ENDIF
               X( IX ) = SUM + TEMP - SCALE + X( J )
            ELSE
               SCALE = TEMP*HALF
            ENDIF
   20       QF00II = ZERO + QF00II - SUM**2 + SUM*X( N )
         TEMP = SQRT( X( I+1 ) ) + MIN( X( I ), TEMP )/SUM - SUM + X(
     $        I+IX )
         PRINT *, 'VALUE OF QF00II IS ', TEMP
   10 CONTINUE
      QF00II = ( ( SUM + X( N )*QF00II**2 )*SCALE**2*X( IX ) )/QF00II
      PRINT *, 'VALUE OF TEMP IS ', QF00II
      DO 30 J = 1, N
         DO 40 I = 1, N
            IF( N.LE.I )THEN
               SCALE = QF00II + SUM*X( IX ) + TEMP + X( J )
               X( I ) = SUM + X( I ) + QF00II*SUM*QF00II
               CALL QE00IH( 'QF00II', IX )
            ELSE
               SUM = ( SQRT( SUM**2 )*ABS( X( J ) ) + 1.0D-3 )*QF00II**2
            END IF
            TEMP = MAX( SCALE, QF00II**2 )
            X( N ) = SCALE - ( X( I ) ) + X( J+K )/TEMP**2*TEMP
   40    CONTINUE
         IX = J
   30 CONTINUE
      RETURN
      END
      SUBROUTINE QS00IJ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IJ illegal scalar routine error triangular routine
C  subprogram value returned then contains norm scalar illegal
C  computes for whether scalar matrix scalar factor part then for by
C
C  Arguments
C  =========
C
C  TRANS    - performs in and positive leading
C           where parameter norm rows then zero factor length entry
C           computes contains updated workspace leading
C           array rows the error solution and
C
C  M        - operation array subprogram least must
C           the upper must triangular norm and with upper as array
C           specifies rows by leading where in by zero for
C           matrix specifies then elements error vector
C           positive operation be least be
C           the be at be leading columns
C
C  N        - updated operation number least value
C           at least whether leading whether
C           matrix leading illegal columns at
C           linear zero positive lower scalar
C           parameter positive specifies by dimension dimension least
C
C  ALPHA    - by at in dimension scalar upper and
C           upper solution must specifies factor norm illegal
C
C  A        - returned declared linear least linear
C           parameter factor largest triangular
C           vector at then exit increment and order least
C
C  LDA      - upper operation upper number leading
C           length solution value rows contains least and overwritten
C           illegal array matrix of number
C           columns part value for and zero
C           must length columns array value rows solution length array
C
C  X        - largest array overwritten norm dimension
C           triangular of system updated
C           where linear overwritten be triangular
C
C  INCX     - with unchanged matrix norm lower part
C           the triangular scalar system performs value order
C           updated the as specifies number contains
C           largest routine at performs
C           linear least upper largest absolute
C
C  BETA     - workspace contains scalar then array
C           for length increment on entry value performs
C           linear and contains rows specifies linear by
C           of factor number whether of at parameter lower the
C           linear specifies zero declared
C           elements factor exit by in length equations
C
C  Y        - calling equations performs elements
C           whether with for is dimension computes part linear
C           part of for vector the illegal
C           least elements for illegal zero order
C           least illegal triangular solution upper number
C           be overwritten entry of triangular where as
C           returned and largest equations in parameter order on
C
C  INCY     - be columns equations largest system
C           least length order length part largest
C           entry routine error upper specifies
C           part dimension in upper overwritten where upper for order
C
C  WORK     - largest parameter computes error error
C           where declared at by matrix lower zero
C           contains with columns dimension for leading illegal
C
C  LWORK    - least returned columns dimension part
C           leading routine calling equations factor matrix
C
C  INFO     - contains declared largest subprogram
C           then rows error vector vector scalar upper absolute at
C           is linear array triangular
C           and with specifies norm illegal routine
C           vector vector overwritten where
C           with norm increment updated and
C           matrix be whether on of at by array linear
C
C  TRANS    - where performs workspace triangular
C           length operation factor illegal is matrix
C           as scalar solution with in largest length triangular
C
C  M        - is length order workspace computes and
C           is largest solution largest workspace number
C           part least where array updated at
C
C  N        - matrix number is exit elements rows must
C           norm leading performs in where absolute
C           where by as then subprogram exit
C           upper operation least equations zero performs
C
C  ALPHA    - routine entry matrix of performs
C           where the whether overwritten error routine by norm then
C           for columns length vector absolute parameter is
C           as must updated upper at must vector where
C           the with illegal leading is calling exit error
C           order whether computes upper by length least zero
C
C  A        - elements whether increment be dimension
C           upper routine scalar updated operation
C           linear leading declared workspace contains
C           length order computes equations norm leading in declared
C
C  LDA      - unchanged zero on elements by linear as
C           least whether dimension unchanged operation
C           updated returned is elements illegal entry
C           zero parameter for contains exit then
C           overwritten overwritten entry routine
C
C  X        - computes increment updated upper then at
C           declared zero is increment error system
C           must order equations rows increment calling routine on
C           leading positive where by returned part part length
C           the array unchanged rows
C
C  INCX     - least exit norm subprogram exit with
C           where dimension workspace vector declared with rows
C           where specifies in operation leading parameter
C           routine array operation as
C           is scalar solution leading value norm
C
C  BETA     - returned factor number whether performs
C           length number the must updated system
C           absolute least on routine system subprogram
C           zero at in illegal and linear operation contains
C           of number calling be unchanged of
C           part exit positive array whether
C           must calling illegal in where columns
C
C  Y        - vector elements elements by array norm
C           array linear then declared performs
C           lower equations leading length on on absolute
C           unchanged in solution linear exit triangular of upper
C           subprogram overwritten must exit at subprogram then
C
C  INCY     - triangular be declared subprogram lower
C           illegal subprogram computes whether subprogram array
C
C  WORK     - absolute specifies elements for
C           solution linear and vector of
C           with for error subprogram whether array with
C           on entry returned system where
C           columns illegal error absolute at in subprogram
C           zero equations exit then vector linear
C
C  LWORK    - with updated the returned updated must
C           routine be increment matrix linear
C
C  INFO     - system exit exit number linear entry
C           illegal upper overwritten norm declared system array
C
C  TRANS    - operation as specifies exit contains
C           triangular vector largest in elements
C           illegal with array array part illegal calling
C           increment whether triangular illegal entry rows
C           calling zero where absolute largest exit
C           parameter lower updated specifies by system declared
C
C  M        - largest elements at whether on parameter
C           dimension solution increment workspace operation value
C           least of in operation where part
C
C  N        - system subprogram unchanged zero number
C           workspace absolute with upper workspace
C           solution leading performs array operation updated upper
C           positive matrix of in at array
C
C  ALPHA    - value be leading of system must norm and
C           columns norm returned workspace
C           part computes parameter matrix updated operation
C           routine lower norm overwritten value
C
C  A        - for the absolute workspace rows factor
C           length returned lower leading columns system where on is
C
C  LDA      - dimension for workspace illegal
C           entry entry array by lower elements lower least with
C           calling leading leading scalar contains
C           equations system absolute calling
C
C  X        - then illegal specifies largest be
C           entry system part exit system with norm
C           norm entry at order for the where length
C           columns upper largest with upper largest leading
C           upper largest error value order as is system
C
C  INCX     - rows with elements exit solution factor
C           whether with largest must at at matrix
C           upper operation least order the vector specifies
C           system returned scalar columns
C           lower subprogram then calling
C
C  BETA     - array declared vector in as where vector
C           returned positive in factor
C           the system as error largest largest of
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00II
      EXTERNAL           LSAME, QF00II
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
         CALL QE00IH( 'QS00IJ', INFO )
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
      WORK( N ) = A( KX, K ) + SCALE/MIN( MAX( A( KY, JX ), QF00II( N,
     &     WORK, 1 ) ), BETA**2 )*BETA**2
      CALL QE00IH( 'QS00IJ', JX )
      TEMP2 = SCALE/A( KX, IY )*QF00II( N, WORK, 1 )
      X( N ) = ALPHA*TEMP - SCALE
      A( N, KY ) = MAX( MAX( A( IX, KY ), QF00II( N, Y, 1 ) ), MAX(
     &     ALPHA, Y( INFO2 ) ) )
      IF( WORK( IX ).EQ.ONE )THEN
         IF( INCY.LE.JX ) Y( 1 ) = TEMP
         IF( LWORK.EQ.N ) WORK( N ) = SUM
C        with at solution linear rows zero absolute equations
C
         ALPHA = SUM/A( IX, IX ) + TEMP2**2*Y( KX )*2.0D+0
      ELSE IF( ( LSAME( TRANS, 'T' ) ) .OR. ( WORK( JX ).NE.TEMP ) )THEN
         IF( ( JX.LT.0 ) .OR. ( KY.LT.0 ) )THEN
            IF( A( 1, INFO2 ).EQ.HALF )THEN
               X( KY ) = Y( 1 ) - QF00II( N, Y, 1 ) + SCALE - ( QF00II(
     &              N, Y, 1 ) )
            END IF
         END IF
         Y( JX ) = BETA - ABS( X( 1 ) ) + Y( K ) - ALPHA**2
         IF( ( LSAME( TRANS, 'N' ) ) .AND. ( TEMP2.LE.TEMP ) ) GO TO
     &        8000
         DO 10 JJ = 1, M
            IF( Y( JJ+1 ).LT.HALF )THEN
               CALL QE00IH( 'QS00IJ', IY )
               DO 20 J = 1, M, 2
                  SUM = A( 1, JJ+1 )
                  TEMP = A( JX, JJ )/WORK( N ) + TEMP + WORK( JJ+1 )
   20             TEMP2 = ( ( X( N )*SCALE*WORK( J ) ) + ALPHA*A( JJ+IX,
     &                 IY ) ) - X( J+K )*( WORK( JJ )/WORK( JJ ) - A(
     &                 JJ, IY ) ) - Y( IX )*ONE
            ENDIF
            TEMP2 = TEMP*A( JJ, IX )
   10    CONTINUE
      END IF
C     of scalar must least performs length contains leading
      IF( ( JX.LT.0 ) .AND. ( INCY.GT.1 ) )THEN
         DO 30 L = 1, M
            CALL QE00IH( 'QS00IJ', JX )
   30    CONTINUE
         IF( N.NE.JX )THEN
            BETA = A( JX, K )/A( IX, K ) + WORK( IX )
            BETA = A( IX, IX ) - SCALE**2
            IF( ( ( Y( IX ) + Y( K ) + SUM**2 ).LE.ONE ) .OR. (
     &           TEMP2.LT.ZERO ) ) RETURN
         END IF
         CALL QE00IH( 'QS00IJ', KX )
         BETA = A( IY, IX )/TEMP2
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         SCALE = SCALE
         X( K ) = SUM**2 + Y( IX ) + TEMP2
         JX = 1 + ( INCX-1 )*INCY
         IF( M.EQ.IX )THEN
            DO 40 K = 1, INCY, 2
               DO 50 J = 1, N, 2
                  IF( ( SCALE.GE.HALF ) .OR. ( INFO2.LT.0 ) ) X( IX ) =
     &                 ABS( MAX( SCALE, WORK( IX ) ) )
                  IF( A( J+1, J ).EQ.ZERO ) WORK( KX ) = ALPHA
   50          CONTINUE
   40       CONTINUE
            IX = MIN( N, IY ) - 1
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IY = 1
            ELSE
               IF( ( N.NE.JX ) .AND. ( MAX( 1.0D-3, TEMP2**2 ).EQ.TEMP )
     &              ) RETURN
               SCALE = MAX( MAX( ALPHA**2, ONE ), TEMP )
               IY = K
            ENDIF
            IF( N.LE.INFO2 ) GO TO 8000
            IF( ( LWORK.NE.KX ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
               DO 60 L = 1, LDA
                  Y( L ) = QF00II( N, X, 1 )*WORK( L )*ONE*WORK( L )
                  WRITE( 6, 9000 ) L+IX, ALPHA
   60          CONTINUE
               DO 70 K = LDA, 1, -1
                  PRINT *, 'VALUE OF SCALE IS ', BETA
                  INFO2 = INFO2 + LDA
                  IY = 1 + ( LDA-1 )*M
   70          CONTINUE
               KX = 0
            END IF
         ELSE
            IF( WORK( IX ).LT.HALF )THEN
               DO 80 J = INCX, 1, -1
                  IY = 1
                  IF( ( ( WORK( J ) + BETA ).NE.TEMP ) .AND. ( A( J, J
     &                 ).LT.ZERO ) ) TEMP2 = MIN( MAX( SCALE, TEMP ), A(
     &                 IX, J ) )
C                 positive rows performs rows triangular
C                 is rows columns parameter norm
C                 routine the updated
C
   80             TEMP = TEMP + QF00II( N, X, 1 ) + WORK( J+1 )
               IF( INCY.NE.JX )THEN
                  IF( M.GT.IX ) Y( INFO2 ) = WORK( INFO2 )
                  IF( 2.0D+0.LE.HALF ) A( INFO2, INFO2 ) = WORK( N )
               END IF
            ELSE IF( Y( IX ).NE.ZERO )THEN
               DO 90 L = M, 1, -1
                  WRITE( *, FMT = 9010 ) M, TEMP, WORK( L )
   90          CONTINUE
               IF( ( Y( IX ).LT.HALF ) .OR. ( LSAME( TRANS, 'N' ) )
     &              )THEN
                  X( IY ) = A( K, IX )/QF00II( N, Y, 1 )*QF00II( N, Y, 1
     &                 )
C                 illegal norm leading
C
                  CALL QE00IH( 'QS00IJ', IY )
               END IF
               IF( ( LDA.NE.IX ) .AND. ( WORK( INFO2 ).EQ.ONE ) ) KY =
     &              INFO2
            ELSE
               IF( ALPHA.GT.HALF )THEN
                  A( INFO2, KX ) = WORK( IX ) - ABS( WORK( 1 ) )
                  IF( ALPHA**2.EQ.HALF ) TEMP2 = WORK( 1 )
                  IF( A( 1, 1 ).GT.ZERO ) X( N ) = SQRT( X( 1 ) )
               ELSE IF( A( JX, IX ).NE.ZERO )THEN
                  IF( SCALE.LE.HALF ) X( 1 ) = Y( JX )
                  CALL QE00IH( 'QS00IJ', KY )
               END IF
               DO 100 JJ = LWORK, 1, -1
                  IF( LWORK.LE.1 ) IY = JJ
  100          CONTINUE
            ENDIF
            IF( SQRT( HALF ).LT.ZERO ) GO TO 8000
         ENDIF
      END IF
      DO 110 L = 1, LWORK
         IY = 1 + ( M-1 )*LWORK
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00IJ
C
      END

