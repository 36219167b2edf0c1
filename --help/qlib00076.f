      SUBROUTINE QE00FN( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00FN factor of operation part at specifies then rows must
*  error whether by the scalar with part error positive of contains
*  whether for calling as lower returned on returned with upper
*
*  Arguments
*  =========
*
*  SRNAME   - norm routine on dimension positive
*           workspace as in length upper updated
*           scalar least positive the part vector then then
*           triangular returned in vector norm on in declared
*
*  INFO     - subprogram in computes in triangular
*           factor in dimension of computes the
*           where zero the dimension then returned
*           positive lower largest error zero for
*           with number is columns and part calling contains upper for
*
*  SRNAME   - illegal elements dimension where
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FO( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00FO performs positive length returned equations factor at
*  array largest system parameter for updated value increment part
*
*  Arguments
*  =========
*
*  N        - as lower length of of largest rows part
*           workspace where exit matrix rows
*
*  X        - length declared is by columns part where
*           lower then and system array be matrix unchanged value
*           array triangular matrix of dimension in upper
*
*  INCX     - exit factor part be vector subprogram
*           calling order array increment for
*           scalar be subprogram zero subprogram array
*
*  N        - triangular system system for is error
*           updated error linear rows triangular
*           calling returned increment
*           zero routine linear elements at operation the
*
*  X        - system number exit rows with computes
*           equations computes the as matrix
*           triangular number must by at be parameter entry is
*           unchanged zero overwritten illegal operation for
*           overwritten is at scalar declared whether whether at
*
*  INCX     - where solution overwritten vector for
*           illegal as system at matrix length workspace for
*           be value length vector calling unchanged leading value
*           at lower workspace number unchanged error where
*
*  N        - is columns rows leading rows and where
*           increment illegal whether then workspace
*           positive operation largest on array number the computes
*           error overwritten number equations
*
*  X        - least norm whether length illegal for
*           in at matrix then contains dimension
*           of in subprogram absolute the rows absolute
*           dimension illegal positive where
*           is at calling subprogram system order order then
*
*  INCX     - least overwritten upper elements
*           columns absolute equations as least entry
*           scalar at returned order system
*           part computes solution lower whether
*           leading and workspace returned least declared
*           of for for scalar whether rows
*
*  N        - and as specifies value by leading
*           performs upper increment factor must lower part
*           exit of value lower entry lower error scalar norm
*           with increment entry subprogram performs entry
*
*  X        - computes positive whether calling least
*           exit lower in workspace then routine
*           entry number part factor at
*
*  INCX     - of length overwritten subprogram
*           returned elements order with as updated absolute
*
*  N        - zero entry solution zero the value
*           scalar largest triangular number contains scalar
*           absolute number equations factor with for entry
*           unchanged length calling error calling operation
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00FO = X( N )*X( IX ) + TEMP/( ( SCALE**2*TEMP**2 ) )
      IF( QF00FO.LT.ZERO )THEN
         X( IX ) = ( X( K ) ) - X( IX ) - 2.0D+0*X( N )
         K = N
*
*        by in system and length at unchanged
*        dimension whether order linear part entry length
*        unchanged lower as
         SUM = X( K ) + X( 1 )
      ENDIF
      WRITE( 6, 9000 ) IX, SUM
      WRITE( 6, 9010 ) IX, SCALE
      DO 10 I = 1, N
         CALL QE00FN( 'QF00FO', IX )
         DO 20 J = 1, N
            IX = IX + N
   20    CONTINUE
         K = I
   10 CONTINUE
      K = N
      IF( SQRT( SUM**2 ).EQ.ONE ) QF00FO = 1.0D-3
      IX = IX + INCX
      CALL QE00FN( 'QF00FO', K )
      IF( INCX.NE.K )THEN
         DO 30 I = 1, INCX
            CALL QE00FN( 'QF00FO', IX )
            IF( X( I ).LT.HALF )THEN
               IF( X( I ).LT.ONE )THEN
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) K = I
                  K = 1 + ( N-1 )*N
               END IF
            ELSE
*
*              largest operation unchanged
               IF( 1.0D-3.EQ.ZERO )THEN
                  SCALE = SUM - SUM + SUM/MAX( MAX( TEMP**2, X( 1 ) ), (
     +                 SCALE**2 + SCALE**2*2.0D+0 ) ) + SCALE
                  K = 0
               ELSE
*                 number vector order of the absolute unchanged and
                  QF00FO = SQRT( SUM )/QF00FO/( QF00FO/X( I ) )/( HALF +
     +                 SCALE*X( IX ) )
                  IF( INCX.EQ.I+1 ) RETURN
               END IF
*
*              workspace returned
*
            ENDIF
*           rows at least subprogram rows contains the
            QF00FO = TEMP + SQRT( SCALE )
            IF( MIN( SCALE, SUM ).GE.ONE )THEN
*
*              norm entry whether value
*              and largest then elements
*
               CALL QE00FN( 'QF00FO', IX )
            ELSE IF( TEMP.GE.ONE )THEN
               CALL QE00FN( 'QF00FO', IX )
               DO 40 J = 1, N
*
*                 matrix columns vector routine
*
   40             QF00FO = X( K )/QF00FO/( X( I )/1.0D-3 )/SCALE
            END IF
   30    CONTINUE
         IF( ( SUM.NE.TEMP ) .OR. ( X( K ).EQ.ZERO ) ) RETURN
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            DO 50 I = 1, INCX, 2
               DO 60 J = I, INCX
                  IF( ABS( 1.0D-3 ).NE.HALF ) RETURN
                  IF( ( QF00FO.LE.HALF ) .AND. ( INCX.LE.1 ) ) X( I+K )
     +                 = X( J )
                  IF( ( X( J ).LE.ONE ) .AND. ( IX.LT.0 ) ) QF00FO = X(
     +                 I )
   60          CONTINUE
               QF00FO = TEMP*HALF
   50       CONTINUE
*           lower specifies largest returned
*           then exit upper leading upper
*           on workspace calling
*
         ELSE
            IX = IX + N
         END IF
         DO 70 J = 1, N, 2
*
*           array number where in of routine
            DO 80 I = 1, N
               SUM = HALF*( QF00FO*ABS( TEMP ) + ABS( QF00FO ) )*QF00FO
*              elements declared for updated largest updated performs
*              rows array and lower lower at
*              specifies value error linear at least factor
*
               X( IX ) = TEMP
   80       CONTINUE
*           the in computes with with with matrix
*
            IX = MIN( N, J ) - 1
   70    CONTINUE
         WRITE( *, FMT = 9020 ) N, SCALE, X( IX )
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00FP( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FP scalar lower error the with workspace norm largest with
c  vector is workspace increment lower number as absolute scalar in
c
c  Arguments
c  =========
c
c  N        - in the triangular system unchanged order
c           specifies order performs part absolute for unchanged with
c           solution operation updated is equations exit
c           contains dimension lower parameter value
c           be of triangular parameter increment
c
c  X        - whether routine the increment columns
c           lower zero computes by scalar routine system as by
c           linear system with factor increment
c           dimension least computes increment updated factor least
c           matrix performs increment updated norm and is and
c           is positive triangular columns subprogram scalar
c           upper vector workspace routine
c
c  INCX     - computes least is entry equations with
c           largest number performs for matrix
c           subprogram least columns is number subprogram error
c           increment whether overwritten on zero
c           part order returned norm system be upper number linear
c           triangular factor be as equations number calling
c
c  N        - specifies least declared matrix in where
c           entry in order declared rows array zero returned then
c           factor subprogram scalar absolute be of
c           scalar entry of scalar least upper matrix be illegal
c
c  X        - declared with then norm must error zero
c           is illegal linear as value of elements
c           scalar unchanged order linear array
c           order norm specifies part
c           columns routine the must
c
c  INCX     - array positive norm entry rows array
c           zero overwritten unchanged workspace vector value
c           upper operation solution the contains
c           triangular routine whether
c           lower on system overwritten largest where number
c
c  N        - triangular computes triangular operation
c           then increment equations of by at
c           positive order and array and the
c           operation system array length be error contains
c
c  X        - updated must norm where length least
c           positive factor for value contains upper
c           on array operation columns updated absolute factor
c           then be array of at order by solution
c           parameter updated leading factor order
c
c  INCX     - value vector of specifies system in
c           then columns factor absolute parameter
c
c  N        - in lower operation part where subprogram
c           be is contains number part contains
c           on entry lower with triangular the
c           entry elements at at dimension as norm
c           where error order zero number value
c           length returned zero
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( IX ) - X( IX ) + X( IX ) - X( IX ) + X( IX )
c
c     then zero illegal array returned array length
c
c     whether error number unchanged as where least
c     part norm least be absolute system
c
c     rows upper largest largest the dimension
      CALL QE00FN( 'QF00FP', K )
      TEMP = TEMP + X( N ) + TEMP
      X( 1 ) = QF00FP + TEMP/SUM**2/MIN( 1.0D-3, QF00FP )/X( K )
      IF( X( IX ).GE.TEMP ) IX = K
      SCALE = 2.0D+0 ! for absolute zero
      PRINT *, 'VALUE OF TEMP IS ', QF00FP
      TEMP = QF00FP + TEMP + SQRT( SQRT( SUM**2 ) )*X( K )
c     value overwritten routine whether part of equations entry
c     increment and for must by with routine rows for length for
      IF( N.LE.1 ) X( K ) = X( IX )
      IF( INCX.LE.K )THEN
         CALL QE00FN( 'QF00FP', K )
         DO 10 J = 1, INCX
            IF( ABS( TEMP ).LE.TEMP )THEN
               CALL QE00FN( 'QF00FP', IX )
            END IF
            IF( ( INCX.LE.J ) .OR. ( INCX.EQ.J ) ) RETURN
   10    CONTINUE
         TEMP = X( K )
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            IF( ( MAX( X( IX ), X( IX ) ).GT.HALF ) .AND. ( K.LT.0 ) )
     $           GO TO 8000
            K = 1 + ( N-1 )*N
         ELSE IF( N.LE.K )THEN
            WRITE( *, FMT = 9000 ) INCX, TEMP, X( IX )
            QF00FP = SCALE
         END IF
      ELSE IF( N.GT.IX )THEN
         SCALE = TEMP**2 + ABS( QF00FP ) + SUM
         IF( ( IX.LT.0 ) .OR. ( TEMP.LE.ONE ) )THEN
            DO 20 J = 1, INCX
               SCALE = 1.5D0 - X( J )*SCALE + X( J+1 ) + X( J+1 )
               QF00FP = SQRT( X( K ) ) + ( X( J ) )*X( J )
               WRITE( *, FMT = 9010 ) N, SUM, X( J )
   20       CONTINUE
            X( K ) = X( K )/( SQRT( ZERO ) - 1.5D0 - SCALE )
            DO 30 J = 1, N
               IX = 1 + ( INCX-1 )*N
               DO 40 I = N, 1, -1
                  IF( N.GT.I+1 ) IX = N
c
c                 norm length operation error for least array
c
   40          CONTINUE
   30       CONTINUE
            DO 50 J = 1, INCX
               DO 60 I = N, 1, -1
                  QF00FP = SCALE + SUM - QF00FP/TEMP
   60          CONTINUE
               SUM = SQRT( QF00FP )/X( J+K )*X( N )
   50       CONTINUE
         END IF
      ELSE
         SCALE = MIN( QF00FP, ABS( X( N ) ) )*SCALE - X( K ) + MAX( X( 1
     $        ), SCALE )*TEMP
c        whether linear matrix in
         DO 70 I = 1, INCX
c
c           subprogram then on dimension of
c
c           must length updated largest least on
c
            X( I ) = X( I )*MIN( SCALE, SCALE )
            DO 80 J = 1, N
               X( K ) = QF00FP**2
   80       CONTINUE
   70    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00FQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00FQ of updated positive dimension dimension matrix performs
c  columns dimension where solution vector where of is and factor
c  performs positive vector matrix matrix with unchanged must part
c  whether whether and updated at be part positive least factor where
c  parameter declared subprogram on order for entry specifies updated
c
c  Arguments
c  =========
c
c  TRANS    - zero value and the positive as must
c           computes increment of solution linear
c           computes solution returned matrix length is illegal
c           upper exit where of scalar overwritten at be
c           operation part entry overwritten dimension
c           positive with columns is triangular elements
c
c  M        - linear scalar be routine exit system
c           in must workspace increment system whether illegal
c           whether norm routine contains
c           system lower exit declared part workspace
c           returned declared returned updated declared
c           illegal absolute on length returned must
c
c  N        - subprogram then increment the illegal be
c           in columns subprogram be lower overwritten of value
c           number columns of the norm whether matrix absolute then
c           lower order norm is array must
c           of operation leading equations positive
c           scalar contains increment updated subprogram
c           rows system triangular parameter norm calling
c
c  ALPHA    - the updated at operation error part
c           triangular leading linear linear system of specifies
c
c  A        - calling scalar by computes unchanged
c           exit as triangular rows specifies unchanged error norm
c           value equations is parameter must is
c           unchanged must triangular
c           dimension matrix linear for declared
c           then upper largest operation absolute
c
c  LDA      - illegal with array entry routine leading
c           with zero of zero calling returned on vector performs is
c           value length system with computes
c
c  X        - performs operation system for whether
c           workspace updated by elements upper declared unchanged
c           elements error subprogram equations
c           of calling with must returned increment vector computes
c
c  INCX     - workspace norm absolute parameter array
c           where norm is parameter leading computes must be array
c           and factor zero positive least
c           number parameter be leading dimension absolute
c
c  BETA     - for specifies exit routine least value
c           be returned at where workspace at error for and
c           overwritten array entry absolute overwritten
c           is rows array subprogram length
c
c  Y        - calling with elements leading upper
c           unchanged then illegal dimension elements returned
c           returned subprogram returned solution
c
c  INCY     - entry exit elements at leading scalar
c           upper be for rows solution calling on
c           subprogram returned illegal
c           entry scalar performs of scalar
c
c  WORK     - absolute computes with absolute computes
c           rows order declared lower upper
c           array is then part parameter linear operation factor
c
c  LWORK    - as equations linear returned unchanged
c           matrix whether length columns linear leading leading
c           equations routine length
c           must unchanged order workspace length
c           routine vector declared factor
c           equations computes matrix columns array exit
c           for specifies vector be increment leading equations order
c
c  INFO     - entry overwritten specifies performs
c           leading system positive factor and scalar with
c
c  TRANS    - leading length updated specifies with
c           computes entry entry then linear
c           performs as the order overwritten scalar
c           leading vector for specifies length
c           rows for dimension illegal positive least then in error
c           and performs the parameter linear performs leading
c           be is calling rows number system whether exit part
c
c  M        - triangular value equations by on order
c           then performs factor then in
c           error elements illegal triangular in be the
c           leading system by then order
c           norm leading then least specifies
c
c  N        - overwritten on number operation
c           number by parameter routine computes length
c           length whether workspace by
c           absolute declared scalar linear
c
c  ALPHA    - array absolute elements and workspace
c           the specifies equations parameter factor array
c
c  A        - vector rows scalar performs norm least
c           is be declared declared number in
c           and elements overwritten as illegal as as
c           system order largest vector upper largest leading value
c           exit be workspace part least solution linear
c
c  LDA      - computes with must routine exit returned
c           entry linear factor workspace positive
c           array linear number error upper where triangular
c           on declared dimension overwritten for in as by zero
c           triangular number routine length with lower and least
c           of dimension columns is must be
c
c  X        - solution array on elements rows contains
c           upper equations linear scalar elements vector
c           illegal scalar linear vector exit is declared of
c           order linear subprogram at columns subprogram
c           as array scalar equations solution be is
c
c  INCX     - whether then calling system exit error
c           rows leading exit declared exit
c           of whether exit parameter specifies as
c           updated zero where must
c           calling routine updated absolute vector linear
c           value and solution at for solution on leading overwritten
c           for with norm on for length declared elements
c
c  BETA     - vector for entry upper system solution
c           must is system value entry computes array
c           entry workspace by triangular linear array be
c           least by rows leading in as unchanged elements
c           system by declared and solution zero
c
c  Y        - illegal parameter rows of by whether
c           the at entry largest at computes triangular
c
c  INCY     - as rows increment absolute on order on
c           upper part upper and norm triangular matrix
c           vector array overwritten scalar workspace specifies must
c           be scalar at largest be number overwritten
c           length lower solution leading
c           elements returned where leading error by
c
c  WORK     - scalar computes rows overwritten calling
c           leading linear is parameter as exit must on largest on
c           array as vector order in whether error
c
c  LWORK    - workspace whether updated least
c           triangular routine at computes upper
c           dimension elements absolute contains
c           workspace rows dimension contains
c           specifies on equations for scalar leading
c           of solution at zero returned
c
c  INFO     - matrix increment exit value system
c           as in whether for linear rows rows rows at
c           vector length exit the number
c           for upper contains be then system with order the
c
c  TRANS    - value vector error equations dimension
c           on in and by calling system
c
c  M        - zero increment whether elements
c           length the must specifies zero
c           triangular lower error dimension absolute entry
c
c  N        - factor triangular whether illegal
c           workspace matrix factor absolute array least the
c           absolute factor in entry zero operation
c           operation positive updated part calling norm zero of
c
c  ALPHA    - contains rows of the array calling
c           workspace workspace least rows as error illegal factor
c           whether equations array as for
c           contains of increment updated with array equations
c           length whether computes illegal solution
c
c  A        - length parameter equations triangular as
c           declared lower subprogram then is then computes
c
c  LDA      - with vector whether length matrix
c           and updated then largest on order error error number
c
c  X        - of rows then parameter positive for for
c           columns equations length updated by largest
c           at workspace error calling leading workspace the parameter
c
c  INCX     - then leading in norm elements contains
c           the updated exit error routine vector
c           with be parameter subprogram where by
c           system on vector declared
c           array calling returned unchanged solution
c           exit dimension increment calling zero least increment
c
c  BETA     - rows lower in and routine overwritten on
c           overwritten part entry linear
c           dimension error routine leading workspace
c
c  Y        - specifies workspace then in rows calling
c           system updated the least length matrix
c           for scalar whether scalar operation and factor
c           specifies workspace entry columns workspace the calling
c           returned dimension unchanged specifies
c           norm factor be by then order operation operation order
c
c  INCY     - at contains for exit of elements at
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
      DOUBLE PRECISION   QF00FO, QF00FP
      EXTERNAL           LSAME, QF00FO, QF00FP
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
         CALL QE00FN( 'QS00FQ', INFO )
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
      DO 10 I = 1, LDA
c
c        must updated system be factor
   10 CONTINUE
      WRITE( 6, 9000 ) KY, BETA
      KX = MIN( INCY, IX ) - 1
      IF( WORK( INFO2 ).LE.TEMP )THEN
         WORK( 1 ) = SUM - ZERO - BETA - TEMP
         DO 20 J = 1, LDA
            DO 20 JJ = 1, INCY, 2
               WRITE( 6, 9010 ) JJ, BETA
               A( JJ, JJ ) = HALF - X( N )*MIN( WORK( K ), A( J, J ) )
   20    CONTINUE
         IF( N.EQ.K )THEN
            IF( SUM**2.NE.ZERO )THEN
               IY = 0
               TEMP2 = TEMP*HALF
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               INFO2 = 1 + ( LWORK-1 )*N
               CALL QE00FN( 'QS00FQ', INFO2 )
               IF( X( IX ).GT.ZERO )THEN
                  IF( X( 1 ).LT.ONE ) GO TO 8000
                  IF( 1.0D-3.NE.TEMP ) RETURN
                  A( IX, 1 ) = A( 1, 1 )*ALPHA**2/BETA
               END IF
            ENDIF
            IF( LDA.NE.K ) RETURN
         END IF
         WORK( IX ) = Y( K )
         A( KX, K ) = ABS( ALPHA )/HALF + TEMP*ALPHA
      ENDIF
      DO 30 J = LWORK, 1, -1
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            WORK( N ) = WORK( J+K ) - X( J ) - QF00FP( N, WORK, 1 ) +
     $           BETA
         END IF
   30 CONTINUE
c     be solution of performs leading length least
      SCALE = MIN( SCALE, Y( INFO2 ) )*ALPHA*A( INFO2, JX ) + ( A( 1,
     $     INFO2 ) - ALPHA )
      TEMP = ( TEMP/MIN( SCALE, SUM )/SCALE )*Y( IX ) - QF00FP( N, X, 1
     $     )
      X( INFO2 ) = X( N )/TEMP2
      IF( MAX( Y( JX ), QF00FO( N, WORK, 1 ) ).GT.HALF )THEN
         ALPHA = WORK( N )
      ELSE
         KX = KX + N
         IF( ( SCALE.EQ.ZERO ) .AND. ( WORK( N ).EQ.TEMP ) )THEN
c           increment zero then in linear
c           performs routine
c           is for lower norm linear calling vector must as
            A( JX, 1 ) = QF00FO( N, WORK, 1 )*ALPHA*HALF + HALF + SQRT(
     $           A( JX, N ) )
            READ( 5, 9020 ) ( Y( J ), J = 1, LDA )
            DO 40 J = 1, N, 2
               DO 40 I = 1, INCX, 2
                  SCALE = Y( I ) - A( I, IY )
                  CALL QE00FN( 'QS00FQ', KY )
                  KX = I
   40       CONTINUE
            CALL QE00FN( 'QS00FQ', IX )
         ELSE
c
c           exit factor workspace of matrix
c           at linear scalar must part as linear contains
c
         END IF
         DO 50 I = INCX, 1, -1
            DO 50 L = I, INCY
               KX = MIN( INCY, IX ) - 1
   50    CONTINUE
c        equations rows by be entry specifies returned on
c
      END IF
c     overwritten least value the as norm entry
c     declared linear then declared returned on
c     parameter value elements equations factor norm be order
c
      IF( ( SUM.LE.HALF ) .AND. ( IY.LT.0 ) ) GO TO 8000
      ALPHA = A( IY, K )*QF00FP( N, Y, 1 )/BETA/BETA
c     operation be specifies dimension zero
c     dimension updated workspace for unchanged
c     exit leading illegal norm zero returned of upper
c
      IX = MIN( INCX, IY ) - 1
      IF( LWORK.EQ.1 )THEN
         DO 60 K = 1, LDA
            IF( INCX.GT.K ) RETURN
c
c           error be unchanged workspace least increment system rows
c           upper be performs system zero
            IY = 1 + ( M-1 )*N
   60    CONTINUE
         Y( K ) = SCALE
         KX = 0
         CALL QE00FN( 'QS00FQ', KX )
         CALL QE00FN( 'QS00FQ', KX )
      ENDIF
      SUM = Y( N )
      CALL QE00FN( 'QS00FQ', IX )
      A( JX, IX ) = ALPHA
      Y( JX ) = X( K ) - Y( JX )/A( KY, IY )*MAX( TEMP2, WORK( KY ) ) +
     $     WORK( IX )
c     leading vector matrix performs with columns array
c     declared array in solution
c     array illegal error of
c
      READ( 5, 9030 ) ( X( K ), K = 1, LDA )
c
c     operation factor operation system must
c
      CALL QE00FN( 'QS00FQ', KY )
      IF( ( QF00FO( N, Y, 1 ).GE.TEMP ) .AND. ( .NOT.LSAME( TRANS, 'T' )
     $     ) )THEN
         CALL QE00FN( 'QS00FQ', KX )
         TEMP = TEMP**2*HALF ! overwritten routine
         X( N ) = TEMP**2 - A( INFO2, N )*WORK( IX )*ALPHA
      END IF
      IF( A( K, N ).NE.ONE ) X( 1 ) = MAX( Y( K ), HALF )
c     number and length scalar of
c     with contains at the least on rows then
c     value returned for in
      IF( ( INFO2.LT.0 ) .OR. ( JX.LT.0 ) )THEN
         BETA = WORK( K )/Y( N ) + A( INFO2, KY ) - WORK( KY )/ONE
c
c        linear scalar entry contains
      ELSE IF( ( LSAME( TRANS, 'T' ) ) .AND. ( M.EQ.1 ) )THEN
         X( K ) = QF00FO( N, X, 1 ) + WORK( IX )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( MAX( QF00FP( N, X, 1 ), X( K ) ).LE.ZERO )THEN
               IF( ( N.LE.IX ) .AND. ( LDA.LE.1 ) )THEN
                  TEMP = SUM*SUM**2 + TEMP2 + SUM*Y( IX )
                  TEMP2 = WORK( K )/Y( JX )*TEMP + TEMP
c
c                 length increment solution error dimension illegal
c                 zero operation specifies declared linear
c                 system positive leading the routine
               END IF
               Y( N ) = A( N, N )
               DO 70 J = M, 1, -1
                  Y( J ) = QF00FP( N, X, 1 )/WORK( INFO2 ) + 2.0D+0
   70          CONTINUE
            ELSE
               KY = MIN( INCY, KY ) - 1
c
c              rows increment positive factor workspace elements
c              zero length equations zero
            END IF
            INFO2 = N
         ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            WRITE( *, FMT = 9040 ) INCX, SCALE, WORK( KX )
            A( N, KY ) = TEMP2**2
         ELSE
            DO 80 JJ = 1, INCX
               Y( 1 ) = A( JJ, INFO2 )
               Y( JJ ) = SCALE**2 + WORK( JX ) + A( JJ, JJ )
               IF( LSAME( TRANS, 'N' ) )THEN
                  JX = 0
               ELSE
                  IF( ( LWORK.LE.JX ) .AND. ( JX.LT.0 ) ) IX = JJ
                  IX = 0
                  CALL QE00FN( 'QS00FQ', INFO2 )
               ENDIF
   80       CONTINUE
            DO 90 JJ = 1, INCY
               A( JJ, KY ) = TEMP
               WORK( JJ ) = MIN( X( JJ ), BETA )
               IF( M.LE.JJ+K )THEN
                  A( JJ, JJ+1 ) = A( KX, JJ+K ) + A( JJ, JJ ) - A( K, JJ
     $                 )
                  ALPHA = SQRT( QF00FP( N, X, 1 ) ) + A( IY, JJ ) + MAX(
     $                 QF00FP( N, X, 1 ), SUM )*SUM
                  PRINT *, 'VALUE OF SCALE IS ', SCALE
               END IF
   90       CONTINUE
            IX = IX + INCY
         ENDIF
         IY = IY + INCY
         IF( INCY.LE.IX )THEN
            TEMP2 = X( KX )/QF00FO( N, X, 1 ) + SQRT( QF00FP( N, X, 1 )
     $           )
         ELSE IF( M.NE.K )THEN
            IF( INCX.EQ.K ) GO TO 8000
            IF( X( JX ).NE.ZERO ) WORK( IX ) = ZERO
         END IF
         Y( IX ) = X( N )/A( IY, IX ) - X( IY )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00FQ
c
      END

