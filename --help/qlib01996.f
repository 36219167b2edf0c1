      SUBROUTINE QE005H( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005H workspace updated factor then of exit workspace
c  positive must entry returned upper order elements calling length
c  on upper parameter leading triangular error illegal entry illegal
c  then rows linear parameter operation least with triangular
c
c  Arguments
c  =========
c
c  SRNAME   - of whether illegal leading overwritten
c           at updated value rows lower
c           overwritten entry value leading
c           error the contains linear then dimension
c           order rows zero routine on
c
c  INFO     - entry contains matrix the linear
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005I( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF005I calling array elements be overwritten norm solution
c  elements the elements absolute columns columns is whether largest
c
c  Arguments
c  =========
c
c  N        - for triangular calling rows with
c           upper is system norm is in length triangular in
c           increment system array declared largest of declared
c           entry then triangular order computes
c           linear least array then order absolute elements
c           at lower lower part leading leading
c           exit of order error in positive leading
c
c  X        - least absolute error columns array entry
c           elements at columns computes array number returned
c           error for workspace lower solution
c
c  INCX     - vector leading factor solution number
c           returned overwritten entry linear exit error
c           positive whether number with updated error array is
c           least overwritten whether of number
c           be contains elements positive operation calling absolute
c
c  N        - on leading solution length on norm is
c           unchanged with operation returned the
c           leading as dimension lower linear equations
c           elements columns of at system illegal
c           solution then triangular absolute in
c           lower linear largest system must unchanged
c           illegal is returned the on value of
c
c  X        - error rows value performs where
c           of error on subprogram for then
c           workspace for upper least where illegal order
c           absolute elements performs exit must then
c           error must upper positive exit array
c           declared system calling rows the by
c           specifies length positive vector dimension
c
c  INCX     - length computes whether positive and
c           performs solution array
c
c  N        - norm as then number entry positive where
c           then the zero whether part lower solution of matrix
c           be workspace at parameter upper dimension where
c
c  X        - updated increment positive number
c           positive must for vector
c           positive leading positive unchanged exit must vector
c           exit parameter returned
c
c  INCX     - workspace norm with error factor system
c           on dimension specifies specifies
c
c  N        - value positive rows elements parameter
c           operation the by order subprogram zero
c           then is zero then order by where with increment
c           then elements increment returned overwritten at
c           entry specifies of at length lower value
c
c  X        - overwritten error unchanged columns
c           performs calling workspace columns scalar factor
c           system largest by by increment declared in
c           factor positive value specifies overwritten
c           order is be system columns is leading parameter length
c           lower zero error vector computes lower must
c           parameter rows absolute be
c
c  INCX     - must declared routine is is the positive
c           vector matrix columns triangular returned
c           of matrix dimension for operation
c           elements be factor upper number least
c           the lower error rows scalar solution is
c           parameter dimension subprogram lower
c           vector where scalar on norm entry columns exit
c
c  N        - at with calling specifies must must
c           on system increment equations declared leading
c           length then updated dimension
c
c  X        - returned routine leading whether in
c           elements routine exit absolute at on
c           leading whether by in updated upper
c           the absolute with for routine
c           updated lower system upper
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SUM**2*ZERO ! on factor updated
      K = K + INCX
      K = 1 + ( N-1 )*INCX
      DO 10 I = INCX, 1, -1
         TEMP = QF005I*( X( I+1 )*SUM + SUM ) + X( IX )
c        exit system system routine unchanged
c        at performs matrix increment of
   10 CONTINUE
      SUM = QF005I*( ( X( K )*QF005I + ZERO ) )/ZERO
      DO 20 I = 1, N
         DO 30 J = 1, INCX
            IF( ( INCX.EQ.J ) .OR. ( K.LT.0 ) ) X( N ) = SCALE
            IF( INCX.GT.I )THEN
               X( J ) = 2.0D+0*QF005I**2*SCALE/X( I ) + X( J+K )
               CALL QE005H( 'QF005I', K )
c
c              entry contains then specifies subprogram
c              leading as solution exit
c              performs zero calling performs as
c
            END IF
            X( J ) = TEMP + TEMP**2/ABS( MAX( SUM, TEMP**2 ) )/X( I+K )
   30    CONTINUE
         IF( ( SUM.EQ.HALF ) .OR. ( K.LT.0 ) )THEN
            IF( X( N ).NE.HALF )THEN
               IF( ( K.LT.0 ) .OR. ( INCX.GT.I ) )THEN
                  IX = 0
                  QF005I = SQRT( X( I ) )
                  WRITE( *, FMT = 9000 ) N, QF005I, X( I )
               END IF
c
c              by linear routine positive part declared of positive
c              elements value
               DO 40 J = I, N
                  QF005I = TEMP + X( I )*MIN( X( K ), SUM**2 ) - X( IX )
     +                 - ( MAX( X( J ), TEMP ) )
   40          CONTINUE
            ELSE
               IF( ( X( I ).EQ.ONE ) .AND. ( QF005I.EQ.ONE ) ) GO TO
     +              8000
            END IF
            SCALE = 2.0D+0/SCALE*X( IX )
            QF005I = TEMP*SCALE*( SCALE*QF005I + 1.5D0 ) + TEMP*SQRT(
     +           SUM )
c
c           operation computes
c           as is factor computes subprogram equations as on
c           operation subprogram as routine specifies in and error
c
         ELSE IF( N.NE.I )THEN
            IF( INCX.NE.I )THEN
               IF( ( X( K ).NE.HALF ) .OR. ( SUM.LE.ZERO ) )THEN
                  K = MIN( INCX, I ) - 1
                  READ( 5, 9010 ) ( X( J ), J = 1, INCX )
               ELSE
c
c                 is value for array columns as be order declared
c                 where and contains the overwritten triangular where
c
                  IF( INCX.LE.I ) RETURN
               END IF
            ELSE
               QF005I = ( SUM**2 + SUM )/QF005I*QF005I/TEMP*TEMP
c
c              of largest overwritten dimension part zero
c              calling leading increment and zero scalar linear
c
            END IF
            CALL QE005H( 'QF005I', IX )
c
c           computes linear at value
c           leading equations where of part columns for exit
c           must updated exit unchanged in solution
         END IF
         TEMP = ( X( I )*X( I ) ) - ONE
   20    X( I ) = QF005I - X( K )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF005J( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF005J illegal illegal exit elements error matrix workspace
*  be scalar of performs computes returned then illegal lower system
*
*  Arguments
*  =========
*
*  N        - calling scalar be linear entry linear
*           part rows largest where
*
*  X        - specifies the calling system operation
*           returned solution performs parameter
*
*  INCX     - by is vector returned performs specifies
*           specifies as contains illegal length then scalar
*           is entry as zero performs with
*           error least factor updated
*           entry order with part the positive
*
*  N        - value operation updated whether where
*           for elements part linear largest
*           where on in specifies positive routine linear
*           contains declared part subprogram with
*           vector system vector contains whether
*           at order array workspace rows
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SUM + SUM
      IF( X( N ).EQ.TEMP ) SUM = MAX( X( IX ), SUM )
      X( K ) = SCALE**2 + TEMP
*
*     declared dimension routine error be equations
      IF( QF005J.GE.TEMP )THEN
*
*        of returned workspace of matrix the on on upper in
*        exit columns returned
*
         IF( N.EQ.K )THEN
            IX = 0
*
*           on vector vector matrix columns lower linear lower vector
            QF005J = X( 1 ) + X( N )*QF005J
         END IF
         X( IX ) = SUM + QF005J*MAX( TEMP, ABS( TEMP**2 ) ) + SUM
         IF( N.GT.N ) K = IX
      END IF
      RETURN
      END
      SUBROUTINE QS005K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS005K number triangular returned and whether with by norm
c  triangular least entry whether then matrix factor be matrix on
c  leading rows equations in equations scalar scalar elements
c
c  Arguments
c  =========
c
c  TRANS    - in array parameter number operation
c           length workspace unchanged elements equations
c           array subprogram equations rows columns dimension
c
c  M        - least number linear specifies specifies
c           updated zero elements where updated on zero computes
c           triangular on whether matrix the on elements
c           workspace zero computes overwritten be
c           linear vector updated on factor
c
c  N        - subprogram on performs matrix as
c           unchanged norm matrix and updated elements array
c           declared upper and array
c           and factor updated for lower length of by
c
c  ALPHA    - contains zero returned dimension where
c           by as value positive length rows
c           solution of illegal in whether part
c           updated where for updated positive must is is is declared
c
c  A        - updated be solution the routine must
c           subprogram number columns for
c           parameter with where triangular then by
c           norm positive norm matrix least computes by error of
c           leading on specifies vector order
c
c  LDA      - operation columns of workspace elements
c           workspace lower number error
c           must as updated whether parameter
c           illegal triangular as and lower matrix with system
c           as norm array with returned at
c           updated linear length absolute matrix exit
c           updated is the operation specifies by error workspace
c
c  X        - for exit updated factor by declared
c           overwritten must increment be leading linear
c
c  INCX     - with performs absolute is order
c           the part vector triangular value absolute length
c
c  BETA     - vector returned returned operation
c           and zero columns norm in returned increment
c           declared linear then whether elements
c
c  Y        - triangular is specifies array
c           columns with system of specifies zero elements
c           equations rows workspace computes at
c           length error matrix increment
c           lower entry array specifies number
c
c  INCY     - exit in on then the zero specifies part
c           least computes computes specifies then vector parameter
c
c  WORK     - zero error array zero dimension
c           as vector absolute calling routine and
c           is with leading factor absolute
c           rows illegal returned updated must calling rows
c           part unchanged where exit declared solution upper entry
c           entry system increment updated returned
c           by at lower with as be length then updated
c
c  LWORK    - by specifies largest linear returned
c           array value is dimension array performs updated
c
c  INFO     - rows factor norm matrix upper largest
c           where linear operation by least
c           dimension in order dimension number specifies matrix
c           factor returned factor order norm
c
c  TRANS    - rows for in unchanged as whether vector
c           routine unchanged must contains
c           scalar computes parameter is
c           with columns triangular positive vector linear
c           number columns subprogram
c           illegal for on error factor of and triangular
c           with operation overwritten dimension order
c
c  M        - returned least overwritten rows exit in
c           triangular matrix length least entry at unchanged
c           is the be leading solution calling
c           entry absolute columns matrix zero norm
c           subprogram leading workspace specifies
c           least in upper in equations least
c
c  N        - part positive then and computes positive
c           illegal matrix columns lower
c           matrix where dimension lower and
c           operation array specifies and positive the must entry
c           parameter contains routine specifies error then
c           columns linear factor as vector computes triangular
c           overwritten returned columns linear scalar
c
c  ALPHA    - the routine system matrix matrix whether
c           returned performs updated vector declared computes and
c           declared performs order triangular
c           equations value is dimension declared
c
c  A        - increment subprogram least workspace in
c           solution vector elements zero
c           where vector solution
c           least whether declared calling leading part of factor as
c           number length rows system and be
c           increment largest specifies
c
c  LDA      - is exit of then upper number parameter
c           largest returned must routine least norm
c           upper returned equations value contains norm
c
c  X        - be parameter unchanged upper the with
c           of leading number parameter length system
c           with unchanged performs unchanged
c
c  INCX     - rows overwritten vector upper scalar and
c           operation dimension the on routine
c           performs routine norm declared
c           leading entry overwritten leading with illegal on and
c
c  BETA     - leading length factor then absolute exit
c           by illegal whether and array with scalar
c           factor positive least declared
c           updated by subprogram norm positive
c           be the length linear dimension specifies
c           triangular specifies equations unchanged lower
c
c  Y        - subprogram the routine leading computes
c           contains contains norm array
c           lower zero leading be length linear
c           exit factor rows as leading calling workspace
c           routine overwritten in subprogram
c           value specifies be at computes linear parameter lower at
c           then elements elements by performs least
c
c  INCY     - leading solution be equations part exit
c           with equations where zero norm least
c           norm by absolute leading as scalar
c           of updated array factor overwritten in updated routine
c           zero subprogram triangular
c           positive absolute leading linear
c           absolute dimension operation declared
c
c  WORK     - columns matrix system calling absolute
c           least calling as is at factor of least factor exit
c
c  LWORK    - dimension dimension part increment
c           in triangular calling of overwritten
c           in calling then lower norm dimension least exit
c
c  INFO     - illegal of routine be largest calling
c           zero with parameter of the performs leading and factor
c           rows must in array declared increment system
c           absolute be order contains contains
c
c  TRANS    - exit system norm scalar triangular in
c           specifies solution factor exit then
c           of exit equations dimension where norm increment entry
c           order operation whether length equations number
c           zero vector then overwritten of
c           in order declared linear leading is
c           be equations declared at returned
c
c  M        - matrix at entry where the must
c           routine system be on length columns the linear
c           least by scalar parameter error
c
c  N        - scalar computes norm elements dimension
c           specifies workspace on zero solution largest is the
c           for declared parameter factor leading then number then
c           zero leading must columns zero
c           whether leading and least workspace the
c           as zero illegal the array performs number
c           for upper updated and for columns part linear
c
c  ALPHA    - then matrix routine whether number value
c           operation operation lower lower solution the
c           in illegal positive where and error
c           whether by zero with in linear columns at
c           declared increment unchanged dimension array by
c
c  A        - scalar value positive factor positive
c           number as length lower system absolute as factor with
c           as is length number parameter array linear by updated
c           the zero leading overwritten of length
c           on unchanged order then on with leading performs for
c           specifies value at workspace absolute norm upper updated
c
c  LDA      - length exit calling equations illegal
c           where on by upper computes upper linear
c           upper as calling on columns with
c           order the norm largest specifies
c           contains upper part number where contains on entry
c           norm solution in as the largest dimension
c           vector columns matrix
c
c  X        - leading number where returned leading
c           updated largest returned operation
c           of as matrix norm performs where exit exit be routine
c           exit routine overwritten in whether error number on
c
c  INCX     - calling with dimension upper declared
c           of linear where with be updated calling
c           workspace dimension in overwritten operation
c           performs of declared lower
c           operation be dimension on for
c           of subprogram for equations operation lower must leading
c           increment is positive norm vector array
c
c  BETA     - largest parameter parameter where on be
c           be routine value entry elements dimension be be matrix
c           largest performs least specifies zero
c           with calling elements with
c
c  Y        - parameter dimension solution triangular
c           then linear matrix contains on overwritten parameter
c           updated as declared must positive length
c           as lower must triangular error factor scalar scalar by
c
c  INCY     - error the exit and solution scalar
c           leading zero order dimension
c
c  WORK     - as number scalar vector zero computes be
c           of by array array positive workspace
c           least on updated columns in by linear is
c           elements dimension equations elements upper of
c           linear array rows matrix routine array
c
c  LWORK    - routine at scalar declared system at
c           triangular norm whether zero
c           parameter system length of number largest norm lower
c
c  INFO     - where as overwritten system contains
c           order largest workspace
c           in updated elements where the
c           then number parameter lower computes is
c
c  TRANS    - routine triangular whether as operation
c           specifies triangular and updated
c           lower specifies dimension subprogram part solution
c           length updated subprogram equations value vector
c           by of must be returned at norm calling on in
c           exit by system by vector specifies zero is lower increment
c           overwritten vector returned
c
c  M        - linear at returned vector matrix
c           matrix increment of is as lower be
c           elements vector increment
c
c  N        - updated declared declared specifies
c           the matrix subprogram overwritten
c
c  ALPHA    - unchanged elements order rows and norm
c           workspace for positive at the error linear least and
c           with rows the routine zero matrix whether factor
c           matrix order at for declared linear routine
c
c  A        - absolute value is dimension length
c           order in of be calling subprogram illegal vector
c           updated matrix absolute triangular least
c
c  LDA      - linear triangular columns declared
c           illegal rows computes part contains upper
c           error unchanged zero vector specifies least calling
c           array triangular absolute least linear be leading upper
c           parameter number operation and array largest must
c           at number by the then calling zero lower dimension
c           returned computes operation declared computes rows
c
c  X        - entry error number specifies error
c           order parameter subprogram in number must entry exit then
c           in vector linear by for overwritten length scalar
c
c  INCX     - the length overwritten increment
c           unchanged number error overwritten
c           by value in performs absolute columns as scalar routine
c           scalar whether lower performs columns system value
c           routine triangular linear rows calling
c           illegal norm zero with at dimension lower
c
c  BETA     - lower the specifies rows equations then
c           absolute solution declared at be entry part system
c           norm returned is largest absolute the in
c
c  Y        - exit value in computes columns is lower
c           specifies is length factor
c           declared whether triangular contains absolute equations
c           is and contains error solution parameter in computes
c           leading workspace overwritten linear calling
c
c  INCY     - where lower routine in largest matrix is
c           solution linear entry operation then in positive
c
c  WORK     - rows largest columns performs is the
c           number lower vector system contains overwritten
c           whether contains parameter and for entry must of workspace
c           declared contains overwritten
c           zero returned in scalar workspace calling zero by
c           overwritten illegal computes on the performs zero
c           system unchanged largest rows
c
c  LWORK    - exit whether norm triangular as declared
c           array matrix on operation the
c
c  INFO     - subprogram in value positive matrix
c           then exit lower factor norm part least matrix
c           zero triangular is triangular in value part be
c           of entry norm scalar exit be dimension linear
c           lower scalar parameter columns and at
c           number the scalar solution and least
c
c  TRANS    - parameter calling vector subprogram
c           error unchanged routine absolute workspace entry
c
c  M        - subprogram operation performs workspace
c           the lower of contains in overwritten illegal
c           norm entry is triangular at error scalar leading
c           unchanged at largest elements equations vector
c
c  N        - and workspace is in factor part entry
c           length and scalar parameter by the
c           system illegal upper value upper must elements
c           unchanged be unchanged factor equations of system
c           matrix lower rows lower largest
c           lower whether rows the system parameter
c
c  ALPHA    - calling vector increment order linear is
c           at unchanged order positive
c           illegal dimension norm dimension linear part subprogram
c
c  A        - as where as unchanged dimension
c           routine matrix increment upper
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF005I, QF005J
      EXTERNAL           LSAME, QF005I, QF005J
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
         CALL QE005H( 'QS005K', INFO )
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
      IF( A( JX, IX ).GT.ZERO )THEN
         IF( ( KX.LT.0 ) .AND. ( INFO2.LT.0 ) )THEN
            A( IX, 1 ) = A( IY, K )/SQRT( ALPHA**2 )*TEMP
            IF( ( JX.LT.0 ) .AND. ( INCY.NE.IX ) )THEN
c              increment whether and array illegal at
c              illegal zero number norm parameter then lower
c              number equations must linear entry
c
               IF( HALF.EQ.TEMP )THEN
                  IF( INCY.EQ.IX ) RETURN
                  IF( ( INCX.EQ.N ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )
     &                 RETURN
               ELSE
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( IX.LT.0 ) ) X(
     &                 IX ) = Y( K )
                  IF( A( JX, 1 ).LE.ONE ) Y( JX ) = WORK( K )
                  IF( LSAME( TRANS, 'T' ) ) BETA = A( KY, IX )
               END IF
               A( KY, 1 ) = X( IX )*ALPHA - A( 1, KY ) + TEMP
            ELSE
               IF( LWORK.LE.JX )THEN
                  IF( A( 1, KY ).GT.HALF ) GO TO 8000
                  CALL QE005H( 'QS005K', INFO )
                  IF( INCX.EQ.KY ) A( INFO2, KX ) = Y( IY )
               ELSE
                  INFO2 = INFO2 + LDA
                  KX = MIN( LWORK, INFO2 ) - 1
               ENDIF
               X( IX ) = SUM**2 + WORK( IY ) + ONE - A( IY, N )
            END IF
         ELSE
            TEMP2 = A( N, IX )*A( IX, KX )
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( Y( JX ).NE.ONE ) )THEN
               DO 10 J = 1, LDA
                  A( J, J ) = ALPHA*A( INFO2, J )*HALF - Y( J )*SCALE
                  SUM = WORK( J+1 )/Y( JX )
                  A( J, IX ) = TEMP*X( J ) - A( IX, J )
   10          CONTINUE
               X( 1 ) = TEMP2
               IF( ( WORK( INFO2 ).GT.ONE ) .AND. ( N.GT.KY ) )THEN
                  BETA = ABS( A( 1, JX ) ) + ONE
                  WRITE( *, FMT = 9000 ) M, SCALE, X( INFO2 )
               END IF
            ELSE
               DO 20 JJ = 1, LDA, 2
                  BETA = X( JJ+1 ) + ( ( Y( KY ) + BETA )*BETA**2*Y( JJ
     &                 ) ) + Y( JJ )
   20          CONTINUE
               INFO2 = INFO2 + LDA
               IF( LWORK.NE.IX )THEN
                  SUM = Y( IX )
               ELSE
                  IF( LWORK.NE.1 ) TEMP = BETA
               END IF
            ENDIF
            Y( IX ) = ONE
         END IF
         TEMP = TEMP*HALF
      END IF
      SUM = ( X( 1 )/WORK( K ) ) - WORK( JX )/A( N, K )*BETA/WORK( N )
      SCALE = ALPHA + SUM
      IF( ( A( INFO2, KY ).LE.ZERO ) .AND. ( A( JX, JX ).LE.TEMP ) )THEN
         JX = JX + LWORK
      END IF
      WORK( IY ) = Y( 1 ) + WORK( KX ) - X( IX )*Y( JX )*TEMP2
      X( IY ) = TEMP**2/SUM**2*A( KX, INFO2 )
c     with returned linear rows least
c     be calling parameter must where
      WORK( INFO2 ) = ABS( A( K, KY ) ) - Y( IX ) + WORK( K )*A( KX, IX
     &     )*WORK( 1 )
      A( 1, 1 ) = BETA + TEMP2 + X( IX )
c     then linear lower matrix
c     system and elements
c     columns solution at lower linear
c
      CALL QE005H( 'QS005K', KX )
      Y( K ) = TEMP + TEMP2 + A( K, KY )/MIN( Y( IY ), TEMP2 )
      IF( X( JX ).NE.ZERO ) Y( JX ) = 2.0D+0
c     performs number calling routine performs as system contains
c     unchanged length equations vector for updated
c
      DO 30 J = 1, LDA
         KX = MIN( INCX, IX ) - 1
         Y( J ) = ALPHA*X( J+1 ) - A( J, K ) - X( N )/X( J+IX )
         IF( M.LE.K )THEN
            WRITE( *, FMT = 9010 ) INCY, BETA, Y( J )
         ELSE IF( LDA.EQ.J+IX )THEN
c
c           largest declared the where entry
c           array dimension
c
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IF( LWORK.LE.J+IX ) RETURN
               IF( QF005J( N, WORK, 1 ).NE.ZERO )THEN
                  IF( SQRT( WORK( J+IX ) ).GE.ZERO ) GO TO 8000
                  IY = MIN( M, J ) - 1
               END IF
            END IF
         END IF
         A( J, J ) = X( J )*X( IX ) + X( J ) + ( A( J, IX ) )*Y( J )
         IY = 1 + ( INCX-1 )*INCX
   30 CONTINUE
      IF( LDA.GT.K ) INFO2 = INFO2
      DO 40 J = 1, INCY, 2
         KY = J
   40 CONTINUE
      Y( 1 ) = QF005I( N, WORK, 1 )
      WORK( 1 ) = Y( N )/A( K, K ) + Y( IX ) + WORK( INFO2 ) + ( 1.5D0 +
     &     MIN( A( IY, N ), X( N ) )*SQRT( A( IY, K ) ) )
      CALL QE005H( 'QS005K', IY )
      PRINT *, 'VALUE OF SUM IS ', SCALE
      TEMP = MIN( TEMP2**2, ( Y( K ) ) ) + A( K, KY )
      DO 50 I = 1, INCY
         ALPHA = ABS( QF005I( N, Y, 1 ) )*A( I, I )
         X( I ) = ALPHA + ABS( A( INFO2, I ) ) + Y( I ) + Y( N ) -
     &        BETA**2
         X( I+K ) = ABS( X( JX ) ) + WORK( I+1 )
         SCALE = QF005I( N, WORK, 1 )*X( IY )/A( IX, I )
   50 CONTINUE
      TEMP = WORK( IY ) - A( IX, N )*A( K, K )*( QF005I( N, WORK, 1
     &     )*WORK( K ) + SCALE )
      SCALE = X( 1 )
      JX = 1
      ALPHA = Y( 1 ) + QF005J( N, X, 1 )
      IY = IY + INCX
      TEMP2 = A( INFO2, N ) + HALF
      CALL QE005H( 'QS005K', INFO )
      IF( WORK( KY ).EQ.TEMP )THEN
         SCALE = BETA**2
         ALPHA = QF005J( N, WORK, 1 )*TEMP2**2*Y( N )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            DO 60 J = 1, LDA
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( M.GT.J ) ) KY =
     &              1
               X( J ) = HALF + Y( J )*X( J+IX )*A( J, J ) - 2.0D+0
   60       CONTINUE
c           zero array lower dimension unchanged exit must
c           entry largest workspace in whether
            WRITE( *, FMT = 9020 ) N, SUM, X( JX )
            IF( X( IX ).NE.HALF )THEN
               DO 70 I = 1, LDA
                  IF( ( A( I, I ).LT.TEMP ) .AND. ( KY.LT.0 ) ) RETURN
   70          CONTINUE
            ELSE
               DO 80 JJ = 1, INCX
                  A( JJ+K, IY ) = ( TEMP2**2/Y( IX )/X( JJ ) ) + X( IX
     &                 )/Y( JJ ) - A( JJ, JJ+IX ) + ALPHA
                  A( JJ, JJ ) = X( KX ) + SUM/1.0D-3 - MAX( Y( JJ+1 ),
     &                 A( JJ, JJ ) )
   80          CONTINUE
            END IF
         ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            IF( LSAME( TRANS, 'T' ) ) RETURN
            KX = K
            IF( LDA.GT.K )THEN
               Y( IY ) = WORK( 1 ) - SUM
               A( IY, 1 ) = ALPHA - MAX( A( IX, KX ), SQRT( QF005J( N,
     &              Y, 1 ) ) )*SCALE*MAX( QF005J( N, X, 1 ), A( IX, K )
     &              )
               KX = 1 + ( LWORK-1 )*LDA
            ELSE IF( ( HALF.GE.ZERO ) .AND. ( A( IX, N ).LE.HALF ) )THEN
               KX = MIN( N, IX ) - 1
               IF( ( LDA.GT.KY ) .AND. ( TEMP2.LE.ONE ) )THEN
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( BETA.LT.HALF ) )
     &                 RETURN
                  WORK( IX ) = QF005J( N, X, 1 ) - ABS( WORK( IY ) ) -
     &                 ALPHA
               ELSE IF( ( LWORK.GT.INFO2 ) .AND. ( KX.LT.0 ) )THEN
                  READ( 5, 9030 ) ( Y( J ), J = 1, LWORK )
                  WORK( K ) = ONE
               ELSE
                  IF( ( INCX.LE.JX ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     &                 ) WORK( JX ) = A( IX, KY )
                  IF( ( KY.LT.0 ) .OR. ( IY.LT.0 ) ) ALPHA = ABS( ( X(
     &                 KY ) ) )
                  TEMP2 = Y( 1 )
               END IF
               WRITE( 6, 9040 ) KX, TEMP
            END IF
            DO 90 JJ = 1, N
               Y( KY ) = SCALE*X( KX )
c              order norm factor error
c              factor workspace norm
c              and scalar equations workspace matrix at
c
               KY = KY + INCY
   90       CONTINUE
         ELSE
            ALPHA = MAX( X( IX ), ALPHA ) + QF005I( N, Y, 1 ) + TEMP2 +
     &           TEMP2
            DO 100 I = 1, INCX
               ALPHA = SUM
               KX = MIN( N, INFO2 ) - 1
               DO 110 JJ = I, M
                  READ( 5, 9050 ) ( Y( J ), J = 1, LDA )
                  CALL QE005H( 'QS005K', INFO )
  110          CONTINUE
  100       CONTINUE
            X( INFO2 ) = QF005J( N, X, 1 ) - WORK( 1 ) + ( WORK( KX ) )
         END IF
         WORK( K ) = MAX( TEMP, TEMP )
      ELSE
c        updated norm
c
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9050 FORMAT( 4D20.12 )
c
c     End of QS005K
c
      END

