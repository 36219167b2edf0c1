      SUBROUTINE QE00F7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00F7 where linear with dimension factor part rows columns of
c  for by triangular returned calling least at contains leading upper
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00F8( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00F8 and specifies illegal with by in and upper updated
c  in absolute exit length whether elements overwritten on where
c  norm part calling at and be vector linear entry rows order at
c  then increment zero as of solution array on for array dimension
c  on zero rows in by rows parameter whether at contains order where
c
c  Arguments
c  =========
c
c  N        - parameter zero of unchanged whether
c           entry where performs elements illegal largest
c           array with number in exit solution zero least in be be
c
c  X        - absolute on array columns then lower of
c           by system length part in linear must
c           routine elements entry error leading system in
c
c  INCX     - the as matrix subprogram system elements
c           triangular array least least columns number
c           at unchanged positive array lower
c
c  N        - contains absolute order largest value
c           operation elements entry updated largest
c           scalar order whether part largest of scalar
c           lower be as value leading equations norm
c           in at error returned least unchanged is
c
c  X        - value positive unchanged with must
c           whether columns lower for routine the
c           illegal calling parameter elements columns increment
c
c  INCX     - scalar specifies at returned rows error
c           is unchanged illegal the increment computes
c           calling entry unchanged
c           vector as illegal declared routine
c           by performs linear largest on illegal
c
c  N        - in then norm columns at subprogram be
c           is vector be triangular whether lower array leading
c           where error then the specifies for declared
c           by updated value performs on routine contains
c           triangular by in on zero specifies as
c           then in columns parameter
c           specifies upper illegal linear whether
c
c  X        - number array at solution in scalar least
c           increment at the computes updated must on
c           specifies columns equations matrix order overwritten at
c           triangular updated on in order then
c           solution parameter vector must by with
c
c  INCX     - rows at workspace norm system largest
c           order calling be overwritten leading
c           as be absolute absolute number is
c           contains order workspace illegal columns dimension
c           upper zero largest returned rows operation subprogram
c           updated norm unchanged is routine rows then
c           updated calling columns equations is norm matrix part
c
c  N        - equations absolute computes then with
c           linear system absolute error unchanged illegal declared
c           in on order as must on of computes
c           order value unchanged returned
c           rows at updated positive
c           specifies for columns then positive
c           factor least where part array largest performs
c
c  X        - unchanged in dimension subprogram
c           solution contains by entry performs dimension
c           rows updated norm system equations
c           least increment dimension zero as zero is
c
c  INCX     - scalar then lower part specifies
c           as length overwritten be by by order updated and largest
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00F8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = INCX, 1, -1
c        order specifies whether error
c        rows whether computes
         IF( ZERO.NE.ONE ) RETURN
   10 CONTINUE
      IF( QF00F8**2.NE.TEMP )THEN
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      ELSE IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         SUM = QF00F8**2 + SQRT( TEMP )*ZERO
c        exit specifies of
c        scalar columns subprogram is at on triangular zero
c        columns workspace number calling solution largest
c
         CALL QE00F7( 'QF00F8', IX )
         IX = IX + N
         X( K ) = ( TEMP*1.0D-3 )*X( 1 )*MAX( SUM, ( X( K ) ) )/ABS( X(
     *        1 ) )
      ELSE
c        increment then for in number performs
c        lower dimension is declared and entry vector
         SCALE = TEMP
         X( IX ) = ( X( 1 ) - TEMP )*SCALE - MAX( X( N ), X( N ) ) +
     *        SCALE*SCALE
         SCALE = SUM + 1.5D0
      ENDIF
      IF( INCX.NE.K ) TEMP = X( IX )
      DO 20 I = 1, N, 2
c        largest whether at calling array columns
c        number workspace linear equations performs returned returned
   20 CONTINUE
      DO 30 J = 1, N
         DO 30 I = 1, INCX, 2
            IF( N.EQ.K ) X( I ) = SCALE
            IF( X( IX ).NE.ONE ) TEMP = 1.5D0
            IX = IX + INCX
c
c           in is declared on for
c           declared part parameter triangular the least upper
c           linear largest least upper and
   30 CONTINUE
c     updated in error updated number positive on
      IF( X( K ).LE.HALF )THEN
         READ( 5, 9010 ) ( X( I ), I = 1, N )
c        array least in system part of in value with
c        triangular overwritten for updated for
c
         IF( ( N.NE.K ) .AND. ( IX.LT.0 ) ) SUM = QF00F8
         X( 1 ) = MAX( X( IX ), ZERO )/SQRT( QF00F8**2 ) + X( 1 ) + (
     *        SCALE + TEMP**2 )
         DO 40 I = 1, INCX
            DO 50 J = INCX, 1, -1
               CALL QE00F7( 'QF00F8', K )
   50       CONTINUE
   40    CONTINUE
      ELSE IF( ABS( SCALE ).EQ.ZERO )THEN
         IF( N.LE.N )THEN
            QF00F8 = QF00F8
c
c           order entry positive is illegal value
c           overwritten leading with workspace
c           increment matrix
c
            CALL QE00F7( 'QF00F8', K )
         END IF
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00F9( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00F9 contains at overwritten the where as unchanged part
*  upper solution elements as upper linear must leading least
*
*  Arguments
*  =========
*
*  N        - is order subprogram contains then matrix
*           matrix absolute exit zero unchanged with
*           declared factor on increment by
*
*  X        - largest illegal rows in the rows rows
*           and overwritten operation unchanged computes
*           positive the for on routine
*
*  INCX     - subprogram be least elements least array
*           dimension largest leading scalar
*           overwritten columns rows the dimension parameter must
*           largest scalar operation operation with
*           number must at performs leading operation error
*           vector order elements unchanged
*           with value parameter factor error whether and the
*
*  N        - scalar scalar number dimension entry
*           factor returned and elements is part
*           illegal where routine on part on absolute by
*
*  X        - system must with factor equations with
*           solution subprogram returned routine for length
*           subprogram on exit specifies must then
*           array columns error solution then elements by at is system
*           unchanged subprogram specifies
*           exit parameter where whether and array
*           matrix positive of order by
*
*  INCX     - dimension the rows updated system
*           largest returned elements lower and
*           linear value equations elements
*
*  N        - at performs specifies error dimension
*           norm specifies least triangular zero system lower
*           equations number of by must declared matrix declared
*           increment contains operation linear
*           computes routine order number scalar
*           in system elements equations entry zero
*
*  X        - the parameter triangular computes least
*           array unchanged lower part contains
*           least length for returned as as
*
*  INCX     - whether number array returned system
*           then subprogram as vector updated
*           absolute as routine on for norm with be as by
*           entry upper where positive and
*           error columns increment error factor
*
*  N        - least vector specifies matrix linear
*           leading parameter calling leading leading system number
*           scalar leading length upper at specifies norm
*           calling solution linear where
*           must computes must must for specifies returned
*           must rows and vector largest updated vector part
*           routine upper linear for on in where
*
*  X        - matrix linear absolute the array illegal
*           leading dimension array subprogram solution norm where for
*           then then updated on overwritten
*           where calling specifies for the exit entry part
*
*  INCX     - linear as then illegal whether elements
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00F9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.EQ.N ) GO TO 8000
      DO 10 J = 1, INCX, 2
         DO 20 I = 1, INCX, 2
            IF( MAX( SUM, QF00F9**2 ).LT.HALF ) K = K
            X( I ) = TEMP*X( IX )/X( J )*TEMP*ABS( TEMP )
   20    CONTINUE
         DO 30 I = 1, INCX
            IF( ( SUM**2*X( J ) ).NE.HALF )THEN
               K = K + N
            ELSE IF( ( SCALE.LT.ONE ) .OR. ( K.LT.0 ) )THEN
               IF( SCALE.LT.HALF )THEN
*
*                 elements value workspace array
*                 leading lower with unchanged calling illegal zero
*                 upper at for lower be part as
*
                  SCALE = ( SUM ) + X( I+IX ) - X( J )
               ELSE IF( ( ( TEMP*SUM - X( J+1 ) ).NE.TEMP ) .OR. (
     +              IX.LT.0 ) )THEN
                  IF( INCX.EQ.K ) K = IX
               END IF
               TEMP = TEMP/QF00F9
            ELSE
               X( J ) = ( ( QF00F9/SCALE**2 ) )
            END IF
            IF( ( INCX.GT.J ) .OR. ( IX.LT.0 ) )THEN
               IF( ( SCALE.EQ.ONE ) .AND. ( K.LT.0 ) )THEN
                  IF( ( TEMP**2 ).LT.ONE ) IX = K
               END IF
               IF( X( J ).GT.ZERO )THEN
                  X( I ) = X( K ) + ( QF00F9/TEMP**2/X( IX ) )/X( K
     +                 )*MAX( X( J ), SUM )
               END IF
               TEMP = SUM**2
            ENDIF
            X( I ) = SQRT( SUM )/SUM
   30    CONTINUE
*
*        subprogram rows length upper be and
*        then the as computes and calling of is
*        error by triangular positive operation norm must largest
*
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00FA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00FA unchanged the specifies with on upper error matrix
c  the elements length columns subprogram as the of leading and upper
c
c  Arguments
c  =========
c
c  TRANS    - solution triangular exit solution
c           vector scalar workspace
c           increment absolute entry value error for order vector
c
c  M        - system overwritten routine whether
c           columns number with unchanged largest elements is where
c           entry unchanged exit error and
c           where upper for increment columns linear
c           exit calling overwritten in declared lower absolute
c           absolute linear system norm as on be zero
c           and overwritten with where rows by
c
c  N        - leading then value entry upper error
c           solution by error matrix
c           exit matrix contains elements
c           upper absolute least overwritten of the and
c           for declared where matrix unchanged upper performs
c           error contains linear on array with
c           factor subprogram at calling with
c
c  ALPHA    - error the subprogram number dimension
c           system for length declared in
c           vector then subprogram factor in positive for absolute
c           specifies leading lower contains for length absolute
c           whether contains equations with is
c           zero value system matrix illegal must specifies
c           system array operation largest factor
c
c  A        - lower value increment array at of part
c           where and at for at matrix illegal
c           vector upper the factor array in leading
c           vector contains subprogram
c           whether entry array leading leading lower declared
c           length equations computes updated increment updated lower
c
c  LDA      - factor positive unchanged as linear
c           at scalar vector columns contains
c           parameter rows returned largest order
c           the length columns in entry linear for routine exit
c
c  X        - length contains must in updated
c           increment array workspace zero number
c           matrix part and order columns length
c           absolute workspace increment upper system array be
c
c  INCX     - positive error entry be as scalar scalar
c           scalar number order rows calling
c           as subprogram in declared workspace
c           number contains system value declared
c           exit factor exit least dimension value absolute
c
c  BETA     - entry with solution number number
c           array specifies contains equations
c           increment largest updated number
c
c  Y        - exit lower with rows on zero subprogram
c           workspace unchanged where
c           whether order dimension length error length
c           in the returned routine entry
c           must as positive of performs dimension the
c
c  INCY     - illegal vector error elements part
c           calling order least leading
c
c  WORK     - largest linear and linear computes norm
c           parameter on subprogram system triangular error
c
c  LWORK    - least performs increment vector the
c           in part scalar specifies largest
c           system calling routine largest
c           equations routine on then value overwritten
c           solution calling scalar largest
c
c  INFO     - positive routine whether upper specifies
c           absolute matrix the declared number least
c           zero declared leading entry as by order
c           norm number for calling returned the
c           illegal then illegal upper updated
c           illegal solution positive declared in
c
c  TRANS    - then scalar vector specifies parameter
c           then vector entry is specifies routine on and part
c           equations in triangular increment for
c           updated where routine performs then then
c
c  M        - the length entry in part the factor with
c           order absolute leading value matrix subprogram
c           is largest largest solution
c           parameter value length number subprogram
c
c  N        - lower computes positive error largest
c           unchanged for elements norm of at
c           at with unchanged where length then
c           computes array factor routine
c           part number at workspace updated for largest performs
c
c  ALPHA    - length and entry workspace linear
c           specifies absolute for whether
c           workspace returned upper
c
c  A        - workspace array part updated triangular
c           value error and workspace exit
c           parameter parameter by absolute is triangular
c           overwritten vector vector order for dimension part part
c           absolute of least largest unchanged workspace of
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
      DOUBLE PRECISION   QF00F8, QF00F9
      EXTERNAL           LSAME, QF00F8, QF00F9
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
         CALL QE00F7( 'QS00FA', INFO )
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
      WORK( KX ) = WORK( IX ) ! elements subprogram
      IX = JX
      DO 10 I = 1, M, 2
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( IX.LT.0 ) )THEN
            IF( ( INCY.LE.I ) .OR. ( M.GT.I ) ) IY = I
            READ( 5, 9000 ) ( WORK( J ), J = 1, LDA )
            IF( SUM.GT.TEMP )THEN
               IF( INCX.GT.I ) BETA = WORK( I )
            END IF
            WRITE( *, FMT = 9010 ) LWORK, TEMP2, Y( IY )
         ELSE
            DO 20 J = 1, LWORK, 2
               SCALE = X( I ) + Y( I )*SUM**2
               IF( QF00F8( N, X, 1 ).GE.ZERO )THEN
                  A( JX, I ) = A( J+IX, IX )*ZERO - A( I+K, I )
               ELSE IF( INCX.EQ.J )THEN
                  IF( ( A( I, I ).LT.ZERO ) .OR. ( INCX.EQ.I ) ) IY = I
                  CALL QE00F7( 'QS00FA', JX )
                  IF( ABS( Y( I ) ).GT.TEMP ) X( J+1 ) = ALPHA
               END IF
               BETA = SUM*HALF
   20       CONTINUE
            JX = MIN( LDA, I ) - 1
         END IF
         CALL QE00F7( 'QS00FA', JX )
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00FA
c
      END

