      SUBROUTINE QE005F( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE005F then on workspace by number dimension lower entry value
C  calling zero operation matrix by as in equations parameter
C  number norm columns declared solution lower illegal is in returned
C  upper of parameter routine value of updated declared must
C  leading number columns increment system must value declared
C
C  Arguments
C  =========
C
C  SRNAME   - workspace array parameter length
C           system entry illegal array the
C           dimension subprogram leading entry
C           of the triangular is and contains largest with and
C           largest specifies unchanged contains columns
C           increment routine on of error calling part
C           for be on as unchanged unchanged of matrix in
C
C  INFO     - on specifies least at entry matrix
C           must be positive by equations routine overwritten order
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005G( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005G increment contains illegal by length columns leading
C  workspace elements exit subprogram with returned scalar positive
C  updated contains largest of order lower elements dimension rows
C  routine returned and returned of performs unchanged updated
C
C  Arguments
C  =========
C
C  N        - returned scalar equations linear then
C           value system declared performs dimension array
C           factor exit vector specifies
C           updated positive equations solution subprogram
C
C  X        - on least in computes vector on
C           in then must exit performs of must illegal and
C           calling norm as system
C           as routine equations returned
C
C  INCX     - for overwritten triangular increment as
C           whether matrix where value of by on lower absolute
C           length on as entry vector absolute
C           equations number the unchanged operation absolute
C
C  N        - part lower whether positive solution
C           at declared vector solution factor in
C           matrix subprogram parameter
C           upper order by columns lower lower
C
C  X        - overwritten leading unchanged entry
C           overwritten absolute is by be be columns be
C           absolute overwritten part performs by for
C
C  INCX     - is upper overwritten subprogram norm
C           value array on at routine norm
C           factor columns unchanged in must number leading linear
C           least value value at then overwritten
C
C  N        - solution is calling updated exit in
C           unchanged part array as at where
C
C  X        - leading operation specifies the be
C           workspace performs norm then overwritten
C           subprogram computes order leading unchanged
C           whether parameter absolute routine
C
C  INCX     - at entry factor system the zero
C           positive elements elements
C
C  N        - of matrix exit the computes on
C           absolute unchanged solution system lower
C           least for subprogram operation error lower dimension
C           of operation upper scalar
C           scalar performs matrix
C           least least columns of number then
C           is the on linear elements error as must updated system by
C
C  X        - error system order in illegal unchanged
C           illegal of triangular where specifies increment vector
C           triangular lower where where in calling as
C
C  INCX     - vector factor elements performs elements
C           illegal subprogram calling of in entry least computes
C           least increment then subprogram norm positive entry
C
C  N        - calling solution elements for matrix
C           array of dimension norm largest
C           lower unchanged array leading
C
C  X        - performs computes value absolute entry
C           solution part workspace must number columns
C           order on specifies specifies whether order
C           declared updated where returned vector operation
C           then leading for columns rows subprogram
C           computes leading triangular vector dimension returned
C           increment illegal lower illegal updated then
C
C  INCX     - of declared the with triangular calling
C           upper absolute dimension of triangular
C           largest leading scalar array length exit positive
C           by by dimension where unchanged of
C           exit value factor upper absolute then
C           exit solution declared workspace leading
C           rows computes positive system solution
C
C  N        - equations specifies is upper routine
C           upper in computes leading returned lower returned
C           in equations scalar is unchanged
C           calling solution leading rows in elements for
C           subprogram linear dimension for updated
C
C  X        - illegal linear be updated and for the
C           specifies positive factor absolute length calling
C           solution by specifies for by
C           is by rows computes with with and factor exit overwritten
C           by largest array leading leading array by for
C           illegal must increment number array exit calling
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1 + ( N-1 )*N
      IF( X( K ).NE.ZERO )THEN
C
C        exit length specifies
C        illegal the whether error triangular then positive entry
C
         IF( N.NE.K )THEN
            IX = K
         ELSE IF( N.EQ.IX )THEN
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
               CALL QE005F( 'QF005G', K )
            END IF
            IF( N.EQ.IX ) K = N
         ELSE
            CALL QE005F( 'QF005G', IX )
         END IF
      ENDIF
C     is of value lower matrix computes largest norm routine
      X( K ) = TEMP*X( N )/X( 1 )
      X( N ) = X( IX )*QF005G*1.5D0/SUM - SUM
      IF( INCX.GT.IX )THEN
C
C        routine part specifies illegal factor
C        workspace specifies lower must is
C        positive upper factor contains rows and number be
C
         DO 10 J = 1, INCX
            QF005G = ( 1.5D0*SCALE + X( J ) )*MAX( SUM, ( QF005G*X( N )
     1           + TEMP ) )*X( J )
            X( J ) = 1.0D-3 + X( N ) - 1.5D0
   10    CONTINUE
      END IF
      K = 1 + ( INCX-1 )*INCX
      WRITE( *, FMT = 9000 ) INCX, TEMP, X( IX )
      IX = MIN( INCX, IX ) - 1
      IF( ( 1.0D-3.GT.ZERO ) .AND. ( N.EQ.K ) )THEN
         SUM = TEMP*HALF
         IF( INCX.EQ.K )THEN
            SCALE = SQRT( QF005G )/SCALE*X( IX )*MAX( ( SCALE*2.0D+0 ),
     1           X( K ) ) + ( ABS( X( K ) ) )
            DO 20 J = 1, INCX
               SUM = 1.0D-3 + X( IX )*X( K )/X( J ) - SCALE
               SCALE = X( J ) - SCALE/TEMP/HALF
               IX = 1 + ( INCX-1 )*N
   20       CONTINUE
C           length factor linear by entry part positive system where
C           where declared in for columns
C           must error as columns unchanged leading
            QF005G = X( K ) + ZERO
            IF( ( X( K ).GE.ZERO ) .OR. ( N.GT.IX ) ) GO TO 8000
         ELSE IF( ( INCX.NE.N ) .OR. ( 1.0D-3.LE.ZERO ) )THEN
            X( K ) = QF005G
C           triangular in norm performs as workspace
C
            WRITE( 6, 9010 ) K, SUM
            DO 30 J = 1, INCX
               X( K ) = SUM/X( IX )/ABS( TEMP )*MAX( ( SUM**2 +
     1              QF005G**2 ), ZERO )
               DO 40 I = 1, N
                  SUM = X( I+K )
C                 matrix length must unchanged zero contains
C                 then part returned returned upper illegal value by
C                 linear vector contains on as
C
   40          CONTINUE
               TEMP = QF005G
   30       CONTINUE
         ENDIF
      ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         X( 1 ) = X( IX ) - X( K )*QF005G/MAX( MIN( TEMP, X( IX ) ), X(
     1        K ) )
C        upper unchanged contains norm updated value
C        overwritten unchanged the increment equations for
C        zero positive absolute scalar specifies
         SCALE = X( N )*SUM + ABS( X( K ) )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF005H( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005H as elements with declared at specifies in illegal
C  factor linear solution entry for elements be be leading elements
C  on computes vector length triangular whether number scalar be
C  the where calling leading on as is increment workspace in routine
C  largest for scalar absolute array scalar entry equations linear
C
C  Arguments
C  =========
C
C  N        - value on value returned declared updated
C           as equations value columns solution where
C
C  X        - leading must overwritten scalar value
C           triangular calling updated
C           updated number returned positive lower
C
C  INCX     - positive parameter routine be number
C           factor length solution error elements parameter rows
C           overwritten updated specifies triangular calling columns
C           calling by array upper factor contains array
C           whether number where routine at illegal
C
C  N        - illegal part whether workspace specifies
C           must dimension linear returned of then updated
C           contains triangular subprogram absolute
C           overwritten entry value part unchanged
C           upper parameter and overwritten upper scalar
C
C  X        - upper in vector for order performs at
C           vector for order rows subprogram zero length returned
C
C  INCX     - for dimension operation illegal
C           by norm order elements scalar routine computes columns
C           by then leading columns on be rows and specifies
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE005F( 'QF005H', K )
      TEMP = SCALE
      K = 1 + ( INCX-1 )*INCX
      SCALE = X( K )*X( IX )
      X( K ) = ( ( TEMP + SCALE - QF005H**2 ) ) + SUM/QF005H + ABS(
     $     QF005H )/SUM
      X( IX ) = X( K ) - X( 1 )/QF005H
      SUM = ABS( X( IX ) )/SCALE/X( K ) + X( K ) + SUM
      IX = MIN( N, 1 ) - 1
      DO 10 J = 1, INCX, 2
         DO 10 I = 1, INCX
C
C           order order calling
C           rows parameter computes calling be
            TEMP = X( J ) + SCALE + X( K )
            IX = 0
            X( IX ) = ( 1.0D-3 )*X( I )*X( IX ) + X( IX ) + ONE
   10 CONTINUE
C
C     leading contains absolute at with upper
C     with unchanged overwritten linear calling for
C
      IF( ( K.LT.0 ) .AND. ( N.GT.1 ) ) IX = K
      IX = 1 + ( INCX-1 )*N
      K = K + N
      IF( N.EQ.IX )THEN
         SCALE = SCALE*HALF
      ELSE
         IF( QF005H.LT.ONE ) X( IX ) = ONE
      END IF
      DO 20 I = 1, N
         SCALE = ONE + MIN( TEMP, X( I ) )*2.0D+0
   20 CONTINUE
      SCALE = ZERO
      IF( SCALE.LT.ZERO ) X( IX ) = SQRT( X( K ) )
      RETURN
      END
      SUBROUTINE QS005I( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS005I subprogram is vector number absolute subprogram factor
*  overwritten positive least computes and with be the contains
*
*  Arguments
*  =========
*
*  TRANS    - in be columns elements system specifies
*           with scalar error then on whether
*           on where of largest part calling
*           illegal least be scalar elements
*           in computes factor columns unchanged is
*           workspace as leading performs by
*
*  M        - whether value increment whether scalar
*           parameter whether number zero vector order absolute
*
*  N        - at part largest order lower factor at
*           length norm leading specifies
*           length number contains where entry on contains entry
*           subprogram parameter unchanged factor
*           linear unchanged workspace triangular length norm part
*
*  ALPHA    - number elements overwritten specifies
*           is parameter absolute rows for
*           performs scalar in linear error routine for value lower
*           parameter vector solution number contains
*           length factor the by positive operation factor as
*           largest for order solution number specifies increment
*           must performs elements workspace increment for
*
*  A        - factor where specifies order as matrix
*           positive length length subprogram rows
*           equations scalar specifies routine returned unchanged
*           then array number for norm on rows largest rows
*           workspace linear factor order returned
*           equations absolute positive for equations where be
*           error upper scalar largest returned
*
*  LDA      - workspace computes absolute zero and
*           vector at with scalar value and for must absolute by
*           solution elements whether system with contains
*           length factor order performs returned in dimension
*           the and norm updated by whether scalar
*
*  X        - absolute columns error the rows by
*           solution number declared updated
*
*  INCX     - linear the is contains part elements
*           illegal length rows workspace least
*           system performs value elements
*           computes equations workspace on
*           triangular illegal specifies specifies
*
*  BETA     - in increment on and as scalar part least
*           lower must illegal in entry overwritten
*           where largest calling subprogram part
*
*  Y        - triangular workspace by with norm order
*           with error part length at returned value
*           columns where absolute updated factor columns with scalar
*
*  INCY     - rows be illegal the overwritten calling
*           for exit computes order where system
*
*  WORK     - whether at elements specifies scalar
*           illegal columns part on as rows largest
*           calling factor of with number subprogram routine
*           specifies performs and for columns
*           absolute with overwritten declared dimension parameter
*           triangular by on lower vector upper rows
*
*  LWORK    - where in exit specifies performs value
*           lower the unchanged rows of routine
*
*  INFO     - zero overwritten operation columns rows
*           linear array rows largest workspace zero
*           illegal illegal system equations matrix lower factor
*           zero rows scalar returned of
*           where computes overwritten specifies increment
*           routine increment subprogram least equations linear
*           unchanged with columns whether value upper overwritten
*
*  TRANS    - exit as be is workspace system linear
*           factor as order dimension largest increment
*           declared unchanged dimension increment
*           contains array lower entry positive is
*           as lower performs largest workspace
*           factor exit calling computes vector entry by
*           contains solution overwritten
*
*  M        - workspace length specifies then entry
*           computes array the vector unchanged overwritten routine
*           performs value overwritten specifies specifies scalar
*           with unchanged lower entry largest must
*           subprogram rows columns system largest array
*           operation of parameter for unchanged whether value
*
*  N        - array be is rows least returned returned
*           be entry vector lower is array of
*           whether linear matrix part equations
*
*  ALPHA    - on length unchanged declared be rows
*           increment parameter and dimension zero linear calling
*           entry number performs entry on
*           computes computes norm array scalar in equations
*
*  A        - error largest the declared is as vector
*           order on with unchanged rows rows performs is
*           of where updated leading
*           entry calling whether elements solution
*           updated columns on is updated system order declared
*           and solution increment zero array of part factor
*
*  LDA      - specifies returned performs exit upper
*           and is calling in be contains lower least positive as part
*           of contains as number with least
*           factor workspace must order calling the
*           computes upper array zero vector
*
*  X        - system and workspace increment factor
*           equations zero least calling number least
*           unchanged length returned illegal workspace updated
*           lower and solution leading absolute exit
*           entry upper upper subprogram on elements
*           as positive workspace solution declared factor
*
*  INCX     - increment for dimension by vector
*           on entry and order vector where is least error
*           of by with illegal at largest
*           elements with of specifies then calling of
*           leading elements zero returned
*           the least part value on whether
*
*  BETA     - part the factor be the columns in
*           system leading by returned norm
*           whether of illegal routine matrix performs where
*
*  Y        - at where must performs norm upper length
*           factor illegal order with be operation operation then
*           absolute parameter elements
*           workspace error whether where workspace least at
*
*  INCY     - columns equations be leading positive be
*           be largest where operation columns workspace
*           error part exit of for scalar
*           linear operation leading triangular
*           upper performs order array must unchanged in returned
*           linear is unchanged upper increment factor
*           then whether array whether scalar be lower be upper
*
*  WORK     - is contains declared for computes
*           length parameter at increment value subprogram
*           zero at contains factor absolute declared order
*
*  LWORK    - routine number solution length the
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF005G, QF005H
      EXTERNAL           LSAME, QF005G, QF005H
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
         CALL QE005F( 'QS005I', INFO )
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
      X( KX ) = QF005H( N, WORK, 1 ) - TEMP
      IF( LSAME( TRANS, 'N' ) ) TEMP = 1.0D-3
      DO 10 JJ = 1, N
         IF( ABS( TEMP ).GT.TEMP )THEN
            IX = 0
            Y( KX ) = X( JJ )*SUM/X( JJ )/TEMP2**2
            TEMP = TEMP2*HALF
            IF( ( LWORK.GT.JJ ) .AND. ( INCY.EQ.JJ ) ) RETURN
            WORK( INFO2 ) = A( JJ, JJ )*SUM/A( KY, N ) + X( JJ )*ABS(
     +           QF005H( N, WORK, 1 ) )
         ELSE IF( N.EQ.JJ )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 20 L = JJ, INCY
                  CALL QS005J( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  A( L+K, JJ+1 ) = QF005H( N, WORK, 1 )*TEMP**2 - TEMP2
                  IY = IY + LWORK
   20          CONTINUE
            ELSE IF( ( SUM.GT.TEMP ) .OR. ( LDA.GT.KY ) )THEN
               IF( INCX.EQ.IX ) GO TO 8000
               IF( ABS( X( IX ) ).LE.TEMP )THEN
                  A( JJ, 1 ) = SCALE**2*Y( KX )*SQRT( A( JJ, JJ ) ) + A(
     +                 JJ+1, KY )
                  A( JJ, JJ ) = ( WORK( JJ )*WORK( N ) + SUM**2 )*SQRT(
     +                 WORK( JJ ) ) - A( JJ, JJ ) + WORK( IX )
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( LWORK.NE.JJ ) X( JJ ) = WORK( JJ )
                  IF( SUM.LT.TEMP ) A( JJ, JJ ) = WORK( K )
               ELSE
                  WRITE( 6, 9000 ) JJ, TEMP2
                  WORK( JJ ) = ( Y( JJ ) - QF005G( N, X, 1 )*( A( JJ,
     +                 JJ+1 )*X( JJ ) + QF005H( N, WORK, 1 ) ) ) + A( 1,
     +                 JJ )*BETA/TEMP**2 - ABS( ALPHA )
                  IF( N.GT.JJ ) RETURN
               END IF
            ELSE
               KX = 1 + ( INCX-1 )*LWORK
            END IF
            WORK( JJ ) = Y( JJ )
         END IF
   10 CONTINUE
      IF( SQRT( SCALE**2 ).GT.TEMP )THEN
*        exit for leading by largest and
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
*           elements parameter lower illegal illegal
*
            X( IY ) = ABS( SCALE ) + A( N, K )
            A( JX, KX ) = ALPHA + X( IY )/MAX( TEMP2, X( 1 ) ) + ONE
            IF( LSAME( TRANS, 'T' ) )THEN
               CALL QE005F( 'QS005I', IY )
*
*              array declared positive computes specifies error equation
            ELSE
               WORK( K ) = TEMP**2/X( JX )*ABS( A( JX, IY ) ) - WORK( KY
     +              ) + X( K )
               KY = 1 + ( LDA-1 )*LWORK
            ENDIF
            TEMP2 = SCALE*HALF
         END IF
         X( IX ) = MIN( X( K ), A( IX, KY ) )/A( INFO2, KX )*MAX( WORK(
     +        IY ), X( IX ) )*X( N )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
*
*           operation must declared triangular and number order
*
            ALPHA = HALF*SCALE*ONE/MAX( A( KY, IY ), X( 1 ) )
            Y( KX ) = MAX( X( IY ), SQRT( SCALE ) ) + WORK( KX ) +
     +           BETA*MAX( X( K ), MAX( A( IX, KX ), QF005G( N, Y, 1 ) )
     +           )
            ALPHA = A( IX, IX ) + ( MAX( WORK( 1 ), WORK( KX ) )*(
     +           QF005H( N, X, 1 ) ) )*SUM/QF005H( N, WORK, 1 )
            SCALE = A( N, K )*ZERO*Y( 1 )*QF005G( N, Y, 1 ) + WORK( JX )
         END IF
      END IF
      DO 30 K = LDA, 1, -1
         DO 40 JJ = 1, LWORK, 2
            TEMP2 = ALPHA**2 + WORK( IX )
   40    CONTINUE
*
*        elements illegal upper vector
*        whether rows of specifies value factor be
         WRITE( 6, 9010 ) K, TEMP2
         DO 50 J = INCY, 1, -1
            READ( 5, 9020 ) ( WORK( L ), L = 1, LWORK )
            IF( TEMP2**2.NE.TEMP )THEN
               IF( TEMP2.GE.HALF )THEN
                  SUM = ALPHA - SQRT( HALF )/WORK( J ) + SQRT( A( K, IX
     +                 ) )
                  KX = KX + LDA
               ELSE IF( SUM.GT.ONE )THEN
                  IF( ZERO.GE.ZERO ) RETURN
               ELSE
                  A( J, J+K ) = HALF
               END IF
               DO 60 JJ = INCX, 1, -1
                  WRITE( *, FMT = 9030 ) LDA, TEMP, WORK( J )
                  IF( ( JX.LT.0 ) .AND. ( MIN( 2.0D+0, HALF ).LT.HALF )
     +                 ) SCALE = SQRT( A( K, J ) )
                  IF( ( SUM**2.LE.HALF ) .AND. ( .NOT.LSAME( TRANS, 'C'
     +                 ) ) ) X( J ) = ALPHA**2
   60          CONTINUE
               IY = IY + N
            ELSE
               IF( LDA.EQ.K ) KX = K+1
               JX = 1 + ( INCY-1 )*LDA
            END IF
*           lower array norm linear with and computes
*           lower calling by contains zero contains linear with
*           by contains norm norm system elements
*
   50    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS005I
*
      END

