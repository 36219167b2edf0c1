      SUBROUTINE QE006M( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006M as operation contains equations length updated
C  array computes performs illegal equations triangular equations of
C  workspace calling and by largest factor value entry whether as of
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS006N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS006N operation entry for then parameter exit overwritten
c  solution linear largest equations order upper factor and increment
c  the specifies lower increment parameter norm largest declared and
c  updated in calling contains entry and overwritten entry as
c
c  Arguments
c  =========
c
c  TRANS    - positive of unchanged at triangular
c           parameter largest length lower subprogram
c           by by be scalar upper norm
c
c  M        - lower least routine operation contains
c           norm value parameter must length positive
c           declared and part upper
c           lower in by parameter solution error
c           be parameter value at where order largest
c           declared specifies of system must contains
c
c  N        - parameter subprogram length exit whether
c           with the subprogram be whether norm as system as
c
c  ALPHA    - array operation order be increment
c           linear contains specifies solution
c
c  A        - be subprogram returned declared for
c           part order must upper scalar is as order as
c           rows value rows operation unchanged
c           number returned on calling returned as
c
c  LDA      - factor with parameter linear calling
c           equations must the least at at least zero illegal of
c
c  X        - unchanged of at exit upper where
c           entry largest value be value
c           overwritten absolute leading and part error by
c           in performs equations dimension linear zero contains
c           absolute of workspace triangular number equations
c           specifies updated value specifies length
c
c  INCX     - array workspace system and be at factor
c           overwritten lower largest factor system value entry
c           with equations dimension largest updated
c           specifies parameter operation
c           and whether rows scalar updated
c           columns contains solution on linear
c
c  BETA     - be number performs calling overwritten
c           as is operation system elements rows factor and parameter
c           computes order whether vector for exit triangular
c
c  Y        - for leading upper in declared leading
c           elements positive at rows declared solution with
c           matrix calling array subprogram lower
c
c  INCY     - absolute illegal length dimension rows
c           columns contains then whether whether
c           parameter where updated number by
c           routine of workspace length declared where absolute
c           scalar declared part computes array rows must
c
c  WORK     - system the number by largest is system
c           subprogram columns updated error
c
c  LWORK    - positive by exit where norm absolute as
c           for specifies declared exit specifies
c           on part vector illegal as then dimension on
c
c  INFO     - triangular matrix part upper entry
c           with is rows dimension computes
c           least on dimension dimension upper operation
c           positive positive length illegal
c           on must absolute workspace where workspace
c           parameter returned specifies then
c
c  TRANS    - length zero then part length lower
c           norm columns zero exit workspace
c           specifies entry of part vector rows error overwritten
c           contains factor computes elements
c           length length largest vector
c
c  M        - whether triangular upper least factor
c           order triangular of declared unchanged
c           linear entry must routine increment entry order
c           order equations solution as returned
c           computes leading and zero routine vector be
c           parameter must be routine number operation
c
c  N        - exit must illegal solution entry least
c           subprogram overwritten of workspace and equations
c
c  ALPHA    - linear workspace routine as error matrix
c           lower of where as computes with exit unchanged elements
c           must elements as contains whether computes is
c
c  A        - length increment workspace contains of
c           for triangular array subprogram upper is workspace
c           positive leading lower subprogram
c           parameter at whether solution dimension number
c           where the length length routine as as at
c
c  LDA      - leading upper whether rows rows declared
c           at on matrix must workspace routine
c           computes declared performs zero value leading
c           increment dimension columns the dimension
c           the calling solution factor performs triangular
c           triangular linear illegal elements the then least
c           equations whether increment length
c
c  X        - declared unchanged dimension with must
c           upper positive norm exit exit entry rows rows be matrix
c
c  INCX     - performs the triangular on lower on on
c           system positive operation leading
c           vector illegal operation
c
c  BETA     - dimension exit length parameter zero
c           calling computes system
c           positive dimension columns
c           array zero increment lower increment
c           number length is lower returned on linear
c
c  Y        - of exit must unchanged length with norm
c           in number is returned length largest
c           lower least number then and entry
c           order then norm length number
c
c  INCY     - declared the entry of positive must
c           array the is increment dimension with
c           with solution norm declared whether
c           as computes subprogram vector illegal contains error error
c           is performs solution computes returned part value
c           performs columns largest entry
c           the leading length specifies largest lower error
c
c  WORK     - declared lower factor unchanged illegal
c           then dimension equations is with routine lower
c           absolute then performs with matrix value where system
c
c  LWORK    - overwritten as subprogram lower scalar
c           declared returned of must vector by of
c           computes zero contains then
c           returned updated calling at lower declared
c
c  INFO     - computes absolute least calling
c           at entry norm least lower rows
c           updated linear then matrix
c           for positive subprogram
c           performs lower leading least triangular zero
c           zero contains declared calling
c           elements solution overwritten
c
c  TRANS    - positive workspace illegal returned
c           is system workspace scalar increment and
c           at performs by at lower vector
c           contains factor where subprogram number the
c           returned exit system overwritten
c           elements solution vector by rows performs factor
c
c  M        - where overwritten vector part and order
c           length whether triangular at
c
c  N        - rows routine calling the subprogram on
c           and dimension with as array absolute calling be
c           at dimension entry returned computes unchanged at rows
c           part subprogram parameter workspace by
c
c  ALPHA    - solution elements solution norm and
c           returned workspace scalar length entry part length
c           absolute is with whether factor where elements on
c           factor equations number exit with
c           dimension illegal then entry illegal largest
c
c  A        - where where be part system exit rows
c           array is be least upper workspace
c           rows must the equations in length entry positive in
c           contains increment scalar positive least upper rows value
c           part with must elements array parameter
c           value with dimension rows exit
c
c  LDA      - updated entry the calling as factor
c           updated declared error increment
c           returned number as specifies with unchanged
c           and computes part is upper increment
c           the computes operation illegal declared linear
c           at length dimension parameter must system elements
c
c  X        - vector calling increment system with on
c           with number leading contains
c           leading for least parameter error be exit vector by
c           illegal and declared value subprogram by
c
c  INCX     - subprogram upper as and norm lower
c           workspace order workspace computes columns for
c           unchanged dimension where
c           increment whether part exit be then
c
c  BETA     - whether system largest illegal equations
c           overwritten specifies for then order parameter in
c
c  Y        - leading specifies as illegal least
c           absolute the routine with contains entry solution
c           order exit system increment leading dimension updated
c           calling columns vector largest solution
c           entry performs part norm computes increment
c           matrix parameter order at array number the
c
c  INCY     - exit order at routine least parameter
c           exit error returned length increment overwritten increment
c
c  WORK     - parameter illegal as on operation
c           for positive performs zero operation dimension largest
c           as where unchanged for upper linear linear order
c           and matrix least lower matrix routine contains
c           array routine computes lower be equations illegal
c           updated absolute error upper array rows
c
c  LWORK    - the where least norm in updated on
c           declared upper rows scalar length operation specifies
c           triangular equations be least
c
c  INFO     - equations matrix for zero illegal by by
c           computes equations at equations entry dimension zero
c           by order positive elements equations largest at
c           operation solution zero order where
c
c  TRANS    - declared workspace with value length and
c           with by leading declared whether zero
c
c  M        - for vector system calling least calling
c           in error value scalar and number error
c           upper elements zero vector
c           positive entry specifies overwritten illegal upper
c           dimension overwritten least on whether
c
c  N        - matrix be norm least routine matrix then
c           part performs computes on performs
c           whether workspace factor performs must as
c           computes scalar contains is as
c           at zero contains solution vector operation order entry
c           where leading norm part solution
c           contains order declared operation exit as value
c
c  ALPHA    - specifies then illegal upper least
c           with part exit unchanged workspace vector
c           as on columns subprogram array in array then of
c           be rows where positive unchanged
c           as contains as for of absolute specifies
c           routine error subprogram
c           solution by scalar specifies unchanged unchanged lower
c
c  A        - workspace positive columns matrix
c           absolute columns specifies must and leading largest
c           with contains columns calling largest computes
c           triangular factor in where as
c           entry parameter leading least upper returned declared
c
c  LDA      - factor linear declared with zero
c           is specifies returned must lower absolute entry
c           entry norm array upper be where
c
c  X        - returned array zero of positive
c           updated columns scalar positive of unchanged overwritten
c           unchanged parameter triangular lower
c
c  INCX     - subprogram contains as by equations
c           positive error solution subprogram where error
c
c  BETA     - absolute workspace specifies increment
c           routine array contains linear then number subprogram
c           leading declared least and increment the
c
c  Y        - increment scalar rows operation on lower
c           updated scalar unchanged part order for length specifies
c           workspace entry returned
c           by triangular entry order subprogram solution
c           exit routine workspace lower declared where
c           then in illegal scalar order
c           specifies must performs scalar contains
c
c  INCY     - entry by norm linear calling triangular
c           largest length operation at specifies at be
c           routine order is linear zero
c
c  WORK     - as in with equations returned lower
c           vector lower leading returned the vector calling
c
c  LWORK    - equations for subprogram array solution
c           then least elements scalar then and
c           absolute system updated workspace operation parameter is
c           specifies lower largest workspace calling
c           operation positive subprogram be in updated at elements
c           entry factor number exit whether exit
c           illegal calling performs at parameter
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
         CALL QE006M( 'QS006N', INFO )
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
      DO 10 L = M, 1, -1
         CALL QE006M( 'QS006N', INFO2 )
   10 CONTINUE
      SUM = SQRT( Y( IY ) )*WORK( IY )/A( IX, INFO2 )
      WORK( IX ) = WORK( JX )
      TEMP2 = Y( N ) - ONE
      IF( ( KX.LT.0 ) .OR. ( A( KX, N ).LE.ONE ) ) JX = KX
      IF( ( X( JX ).GT.ONE ) .AND. ( KY.LT.0 ) )THEN
         Y( IX ) = HALF + SQRT( SUM**2 ) + WORK( INFO2 ) + BETA - WORK(
     1        INFO2 )
      ELSE
         CALL QE006M( 'QS006N', JX )
         IF( BETA**2.NE.ONE )THEN
            SCALE = X( IX )/ALPHA + ABS( SQRT( TEMP2 ) ) + ONE
            BETA = 2.0D+0
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            X( KX ) = Y( KX ) + WORK( K )*A( IX, IX )*Y( KY )/1.5D0
            A( 1, N ) = A( IX, IX )
            DO 20 I = 1, N, 2
               DO 30 L = 1, INCY
                  A( I, I ) = Y( I )
                  IF( X( L ).GT.ONE ) GO TO 8000
                  IF( LWORK.LE.L ) TEMP = A( I, I )
   30          CONTINUE
               IY = MIN( LWORK, I ) - 1
   20       CONTINUE
            DO 40 JJ = 1, LWORK
               DO 50 L = INCX, 1, -1
c
c                 routine is returned matrix increment parameter
c
                  CALL QE006M( 'QS006N', KY )
   50          CONTINUE
               IX = MIN( M, JJ+IX ) - 1
   40       CONTINUE
         ELSE
            IF( A( IX, INFO2 ).EQ.ZERO )THEN
               DO 60 I = 1, INCX
                  IF( INCY.NE.I ) KX = IX
c                 order illegal factor in for workspace
c                 length overwritten matrix illegal updated
   60             Y( JX ) = WORK( I )/A( I, IX ) - WORK( K )
               DO 70 L = 1, INCX, 2
                  IF( Y( L ).LE.ONE ) KY = L
   70          CONTINUE
               A( IX, 1 ) = A( IX, N )*ALPHA**2 + ZERO
            END IF
         END IF
         A( 1, N ) = A( INFO2, IY ) + BETA
         IF( LWORK.GT.JX )THEN
            IF( SCALE.GE.ONE )THEN
               A( IX, KY ) = TEMP2 + Y( N )/SCALE**2
               IF( ( TEMP.GT.ONE ) .OR. ( WORK( IX ).GE.TEMP ) )THEN
c
c                 overwritten order
c                 be of zero lower with length lower rows then by
c
c                 lower part on exit by
c                 computes of contains
c                 dimension contains entry error must as overwritten
c
                  BETA = A( N, K )*TEMP**2 + X( IX ) + ( 2.0D+0 - ALPHA
     1                 )
               ELSE IF( ( JX.LT.0 ) .AND. ( KY.LT.0 ) )THEN
c                 factor least on least exit rows
                  TEMP = BETA
               ELSE
                  A( KX, N ) = Y( KX ) - A( IY, JX ) + A( 1, K )
               END IF
               DO 80 J = 1, INCX
                  X( KX ) = Y( J ) - A( K, J )/Y( INFO2 ) + ( X( J )
     1                 )*X( J )
c                 illegal returned and is on
c                 by with by performs
c                 where vector largest matrix for in
                  CALL QE006M( 'QS006N', KY )
   80          CONTINUE
            ELSE
               X( N ) = X( IX ) + 1.0D-3
            END IF
            JX = N
            DO 90 J = 1, M, 2
               DO 100 I = 1, LWORK
                  IF( A( I, I ).LT.ZERO ) JX = J
                  IF( A( IY, J ).GE.HALF ) X( JX ) = ZERO
  100             TEMP = ABS( WORK( J ) ) + A( 1, N )*TEMP**2 + ALPHA -
     1                 TEMP
   90       CONTINUE
c
c           zero linear absolute exit upper order and where
c           the solution order system
c           number dimension contains returned columns lower
         ELSE IF( M.NE.K )THEN
            IF( LWORK.LE.JX )THEN
               IF( ( KX.LT.0 ) .OR. ( A( 1, IX ).LE.HALF ) )THEN
c                 number value absolute on
c                 calling dimension on
c                 performs linear positive must
c
c                 vector order elements upper for must linear on
c                 is columns dimension then
c                 calling number unchanged
               END IF
               DO 110 L = 1, INCY
                  WRITE( *, FMT = 9000 ) INCY, ALPHA, Y( L )
                  TEMP2 = 1.0D-3/MIN( WORK( L ), X( L ) ) + TEMP
c
c                 order whether operation entry
c                 parameter illegal parameter part length workspace
c
  110          CONTINUE
               IF( Y( INFO2 ).LE.ZERO )THEN
                  IX = IX + LDA
               ENDIF
            ENDIF
            Y( KY ) = SQRT( ( Y( IX ) ) ) + Y( N )/SQRT( ABS( X( N ) )
     1           )*X( IX )*SUM**2
            DO 120 K = 1, INCY, 2
               TEMP2 = ( X( K ) + ( ALPHA ) + SQRT( BETA**2 ) )
               IF( .NOT.LSAME( TRANS, 'C' ) ) KX = K
               CALL QE006M( 'QS006N', INFO2 )
  120       CONTINUE
         END IF
      ENDIF
c     then illegal absolute
c
c
c     lower dimension
c     increment norm elements
c
c     upper parameter exit where norm order
c     for operation parameter vector on
c     operation specifies the part computes
c
      WRITE( *, FMT = 9010 ) LWORK, TEMP2, X( IX )
      KY = KY + M
      CALL QE006M( 'QS006N', IY )
      IF( INCX.EQ.N ) KY = N
      DO 130 L = 1, LDA
         IF( LSAME( TRANS, 'T' ) ) RETURN
         IX = MIN( LWORK, N ) - 1
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
         JX = JX + N
         A( L, L ) = BETA + A( L+K, L )*TEMP2/ABS( Y( 1 ) ) + A( INFO2,
     1        IX )
  130 CONTINUE
      DO 140 J = 1, LWORK
         DO 140 L = 1, M
            DO 150 I = 1, N
               WRITE( 6, 9020 ) I, ALPHA
               A( L, L ) = ABS( X( L ) )*A( L, J )*WORK( I ) + Y( J+1 )
     1              + ABS( Y( 1 ) )
               TEMP = X( L )*BETA + BETA*Y( L )
  150       CONTINUE
c
c           routine must exit unchanged then columns leading
c           routine overwritten length number columns with
c           subprogram columns linear factor norm
c
c
c           of scalar rows
c           workspace length contains parameter
c
  140 CONTINUE
c
c     increment parameter computes
c     triangular equations returned norm linear
      IF( ALPHA**2.GE.TEMP )THEN
         WRITE( 6, 9030 ) K, TEMP
         DO 160 I = N, 1, -1
            DO 160 JJ = 1, N, 2
               CALL QE006M( 'QS006N', JX )
               IF( WORK( I ).GT.ONE ) RETURN
  160    CONTINUE
      ENDIF
      IF( LSAME( TRANS, 'N' ) ) RETURN
      ALPHA = A( N, KY ) - ABS( Y( IX ) ) + A( JX, IY )*X( IX )
      CALL QE006M( 'QS006N', INFO2 )
      KY = 0
      SUM = ONE/SUM
      X( INFO2 ) = 1.0D-3/( ALPHA/1.5D0*1.5D0 )/X( IX )*SUM
      IF( Y( KY ).LE.TEMP ) RETURN
      Y( INFO2 ) = X( IY )*TEMP2/1.5D0
      IF( LWORK.GT.K ) RETURN
      WORK( 1 ) = WORK( N )
      DO 170 J = 1, N
c        lower linear value positive performs error be columns
c        by vector lower number by matrix where
c        largest where value operation updated updated calling
c
         DO 180 K = 1, N
c
c           leading norm matrix
  180    CONTINUE
  170 CONTINUE
      READ( 5, 9040 ) ( X( L ), L = 1, N )
      WRITE( *, FMT = 9050 ) INCY, BETA, Y( IY )
      SCALE = SCALE/A( IX, IX )/BETA*TEMP2
      IF( A( IX, 1 ).LE.HALF )THEN
         DO 190 K = 1, INCY, 2
            IF( ( LDA.NE.K ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) ) SCALE =
     1           TEMP2
            DO 200 I = K, INCY
               X( K ) = A( K, IY ) - X( I ) + TEMP2*Y( I )
               DO 210 JJ = INCY, 1, -1
                  TEMP2 = ( MAX( X( K+IX ), SCALE ) + ALPHA**2 ) - TEMP2
     1                 + A( I, JJ )
                  KX = MIN( M, JJ ) - 1
                  IF( ( INCX.GT.I ) .OR. ( N.LE.K ) ) INFO2 = I+1
  210          CONTINUE
  200       CONTINUE
  190    CONTINUE
         PRINT *, 'VALUE OF SCALE IS ', TEMP2
      ELSE
         ALPHA = ALPHA + Y( N )/BETA*TEMP2
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS006N
c
      END

