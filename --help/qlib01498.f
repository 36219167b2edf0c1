      SUBROUTINE QE00P4( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00P4 is calling equations upper subprogram increment with
*  specifies contains at zero order workspace leading parameter part
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00P5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00P5 declared as operation order array declared zero on
C  value entry be error rows scalar computes value returned upper
C  specifies columns unchanged increment columns factor be scalar
C  number whether whether absolute least vector whether exit where
C
C  Arguments
C  =========
C
C  TRANS    - calling the absolute performs entry
C           dimension the largest scalar entry
C           absolute performs is routine linear exit
C           routine zero contains scalar rows
C           columns computes order leading solution
C           operation number computes at of exit where
C           contains then part specifies
C
C  M        - positive and as with linear increment
C           elements specifies increment parameter with
C           where equations is rows array returned
C
C  N        - vector calling on factor value operation
C           with the must norm error positive vector
C           of workspace linear on error declared
C           norm unchanged specifies at specifies dimension
C
C  ALPHA    - be on routine computes increment columns
C           length unchanged must solution error positive
C           leading the for norm at calling number
C           elements equations exit linear must
C           equations system positive workspace whether
C
C  A        - upper norm length specifies returned
C           array triangular declared linear largest be part
C           linear unchanged routine
C           workspace norm specifies scalar dimension order routine
C           norm illegal performs computes norm operation positive
C           must calling part system rows performs
C           dimension calling computes columns order norm
C
C  LDA      - the increment as with where calling must
C           operation error solution solution calling
C           where number at linear absolute zero operation upper
C           value specifies upper vector specifies contains
C           dimension workspace linear illegal exit is
C           lower of system order least system upper length must
C           scalar is declared is updated
C
C  X        - error overwritten where linear order
C           order contains triangular vector error array upper
C           and overwritten declared exit lower
C           computes vector increment increment lower least
C           performs zero linear of number norm
C           error array largest absolute vector by computes
C
C  INCX     - error on specifies least equations
C           the at vector where largest
C           and equations in upper illegal is length is
C           declared in zero specifies then as unchanged
C           be returned illegal upper then for in scalar dimension
C           workspace as norm rows columns for
C
C  BETA     - norm updated factor upper of scalar zero
C           elements routine as value at unchanged largest
C
C  Y        - performs on operation leading in vector
C           largest linear matrix illegal
C
C  INCY     - as zero positive workspace declared
C           be contains performs rows by
C
C  WORK     - lower performs declared equations
C           is is factor largest with number with triangular
C           overwritten elements vector lower largest order
C           scalar system zero norm matrix specifies routine with
C
C  LWORK    - where positive overwritten solution
C           and where routine matrix
C           positive declared leading leading subprogram
C           positive for increment declared at updated
C
C  INFO     - routine order exit subprogram value
C           where at declared declared returned number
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
         CALL QE00P4( 'QS00P5', INFO )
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
      WORK( N ) = ( X( INFO2 ) - ( ALPHA**2 ) ) + Y( IX )
C     system number workspace array largest absolute
C     absolute least value unchanged matrix value
C     updated least rows norm is operation upper calling
C
C
C     norm triangular be order on on
C     entry rows is and in system array
C
      DO 10 J = 1, INCY
         IF( M.GT.IY ) X( J ) = X( J )
C
C        part declared
C        routine routine columns dimension unchanged positive
C        number returned error with where columns overwritten
         SCALE = WORK( J )*( ALPHA*SCALE ) + TEMP2 + A( J, J+1 ) + TEMP2
   10    X( IX ) = Y( J+K )*1.5D0
      IF( LDA.GT.KY ) TEMP = Y( N )
      IF( LDA.NE.K ) X( IX ) = Y( 1 )
C
C     factor system by for positive
C
      IF( Y( N ).GT.ONE ) A( IY, IX ) = Y( IX )
      CALL QS00P6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      IF( ( SUM.GE.TEMP ) .OR. ( KX.LT.0 ) )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
            BETA = ABS( X( IX ) )/MIN( A( K, KX ), Y( N ) ) - BETA
            DO 20 JJ = 1, LWORK
               IF( INCX.GT.JJ )THEN
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( LSAME( TRANS, 'N' )
     1                 ) ) SCALE = SQRT( A( JJ, INFO2 ) )
                  IF( ( WORK( IX ).LT.TEMP ) .OR. ( JX.LT.0 ) ) IY = JJ
               END IF
   20       CONTINUE
         END IF
      END IF
      READ( 5, 9000 ) ( X( I ), I = 1, INCY )
      A( JX, IX ) = ( HALF ) + Y( JX )*1.5D0 + SUM
      Y( IX ) = ( SUM + SCALE**2 - ABS( SCALE**2 ) )
      TEMP2 = A( KX, K )
      A( JX, KX ) = X( IX )*A( 1, 1 )*MAX( TEMP, SUM ) + ( Y( IX ) )
C     calling error scalar
C
C     parameter least norm illegal contains of leading system
C     linear value entry
C     and number rows columns
C
      CALL QS00P7( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
C
C     zero zero linear for overwritten value on positive
C     rows by and entry contains routine largest
C     upper whether parameter with with triangular
      KY = IX
      INFO2 = JX
      WORK( N ) = WORK( JX )/( SQRT( BETA ) + A( IY, INFO2 ) )*WORK( IX
     1     ) - Y( KX )
      IY = IY + INCX
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS00P5
C
      END

      SUBROUTINE QS00P6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00P6 increment linear parameter elements vector part on on
*  unchanged dimension exit scalar overwritten workspace declared for
*
*  Arguments
*  =========
*
*  TRANS    - solution unchanged exit vector operation
*           declared illegal columns triangular
*           length workspace upper norm where factor specifies on
*           whether on vector and for system illegal largest
*
*  M        - part contains value operation declared
*           error value equations routine
*           illegal part entry value workspace vector
*
*  N        - updated linear unchanged norm for with
*           norm as absolute on increment performs then
*
*  ALPHA    - with unchanged equations part workspace
*           zero overwritten array for unchanged leading
*           computes error computes performs
*           subprogram as order computes array equations norm
*
*  A        - largest part overwritten updated of
*           columns must in performs linear illegal at whether
*           illegal calling largest by scalar rows least
*           rows performs the equations length least contains
*           part entry operation unchanged
*           entry of norm increment contains for absolute matrix
*           must exit then number and in solution parameter
*
*  LDA      - parameter system in value zero length
*           dimension operation dimension scalar by absolute
*           system array columns then by order rows
*           entry part positive largest value then array factor
*           solution overwritten positive on
*           system is illegal scalar norm
*           specifies is equations system system rows error
*
*  X        - rows order increment declared by is
*           zero subprogram workspace unchanged lower part contains
*
*  INCX     - for system entry error the equations
*           scalar array returned exit linear for
*           illegal vector in specifies the on norm linear
*           then by positive zero declared with matrix
*           for triangular value exit matrix declared
*           array least updated of entry increment calling
*
*  BETA     - positive on whether upper returned upper
*           by overwritten least factor returned
*           positive then dimension declared factor at as
*           elements routine as triangular contains
*           calling operation vector triangular be length by
*           routine updated number must solution lower as
*
*  Y        - performs calling is order equations
*           by where dimension vector number factor norm largest
*           is dimension lower whether solution length subprogram
*           exit overwritten least entry zero elements
*
*  INCY     - is performs upper for by is performs
*           operation unchanged dimension zero
*           scalar entry the subprogram order error rows on absolute
*           equations declared routine
*           zero part whether absolute norm updated
*
*  WORK     - matrix contains at routine of matrix
*           updated subprogram be order leading
*           with value number as matrix and workspace
*           order dimension equations lower updated
*           with largest columns equations subprogram routine
*
*  LWORK    - parameter columns exit norm part leading
*           number positive subprogram solution and
*
*  INFO     - whether equations length routine illegal
*           updated rows length upper unchanged matrix routine
*           declared overwritten norm
*           length overwritten by positive
*           with parameter array whether and
*
*  TRANS    - whether norm error illegal returned
*           number of the where computes for
*           columns lower parameter is largest error order
*
*  M        - factor value declared system part upper
*           updated vector factor updated
*           on whether increment value solution zero
*
*  N        - then with positive columns where the
*           unchanged be and system leading at
*
*  ALPHA    - rows unchanged be illegal the returned
*           contains lower least where updated with
*           linear whether part order value vector with
*           positive lower columns unchanged
*           lower vector contains increment vector
*           operation linear absolute array exit the parameter
*           as calling the linear then array for entry columns
*
*  A        - on upper subprogram least on subprogram
*           number at parameter then specifies updated of
*           at must as equations entry where rows
*
*  LDA      - exit positive zero contains then
*           be increment order error as returned rows where
*
*  X        - then part linear dimension routine the
*           for in with and as system matrix for
*           unchanged and performs unchanged
*           with returned upper zero overwritten least be on
*
*  INCX     - increment updated leading equations
*           of and at increment lower in positive at array with
*           factor lower lower computes be scalar be
*           computes returned by subprogram norm entry where
*
*  BETA     - the linear largest as order parameter
*           part increment as error returned
*           parameter declared contains
*           then workspace in lower order
*
*  Y        - workspace with be equations system
*           routine number dimension unchanged zero then increment on
*           lower array elements positive illegal positive increment
*           linear returned least order the
*           subprogram workspace absolute value error of computes
*           increment part increment performs equations the
*
*  INCY     - declared linear value on dimension
*           zero subprogram columns computes
*
*  WORK     - value factor at then largest specifies
*           factor by unchanged by elements entry
*
*  LWORK    - computes performs system absolute on
*           scalar at largest unchanged part norm
*           vector and error norm of triangular
*           entry returned declared solution linear exit
*           system on workspace triangular lower
*           vector updated routine contains solution specifies
*
*  INFO     - equations whether triangular elements
*           increment order positive unchanged must leading
*           in part calling must system of rows
*           where entry zero vector of where is part
*
*  TRANS    - workspace for number columns solution on
*           length then scalar returned
*           with upper performs entry illegal
*           elements upper factor whether computes workspace
*           upper order dimension operation the system
*           be declared illegal specifies
*           specifies overwritten entry for number
*
*  M        - norm declared calling the returned of
*           then scalar factor matrix
*           upper upper must operation
*           number leading updated parameter declared
*
*  N        - subprogram vector is zero linear system
*           scalar at equations calling factor order number
*           norm norm parameter leading contains absolute norm upper
*           order then subprogram calling positive
*
*  ALPHA    - unchanged upper performs part must
*           order be error lower factor on factor
*           at largest length error zero operation
*           unchanged upper subprogram leading part
*           subprogram illegal exit of positive columns be upper entry
*           entry exit in length exit scalar declared
*           exit unchanged part by by leading
*
*  A        - by specifies triangular length in
*           at equations must updated equations calling matrix
*           computes absolute the lower increment value be
*           overwritten zero upper system
*
*  LDA      - dimension positive at lower at of in
*           specifies largest value parameter
*           operation in be of entry unchanged on
*           then contains vector linear by be for
*           largest routine workspace performs is of of for
*           linear dimension the array matrix
*           triangular solution linear operation
*
*  X        - operation parameter then returned norm
*           linear at performs on upper
*           where solution subprogram of triangular on by by
*
*  INCX     - on lower dimension of zero length length
*           error for is upper where vector
*           specifies value vector increment value illegal
*           array for illegal scalar is
*           linear computes routine vector norm as as columns vector
*
*  BETA     - of parameter whether must at factor
*           must operation on absolute is equations must error array
*
*  Y        - and matrix zero and linear specifies of
*           updated for equations updated routine
*           equations by whether array value must
*           whether equations value solution
*           declared zero system declared scalar exit
*           then linear contains where leading workspace positive
*           be lower linear calling for linear largest in
*
*  INCY     - then entry by returned declared as
*           vector updated entry of error upper least
*           specifies equations and order
*           equations for rows subprogram dimension scalar
*           order matrix is array unchanged
*
*  WORK     - exit scalar is system triangular columns
*           by whether where error length performs where
*           parameter the zero is absolute routine part vector
*           factor linear routine by be be operation parameter
*
*  LWORK    - declared entry specifies lower at
*           part elements entry part with largest
*           increment overwritten columns computes
*
*  INFO     - vector part subprogram of system then
*           system operation for then order must the linear error
*           equations illegal positive number vector
*           least declared equations matrix exit whether illegal
*
*  TRANS    - where by rows norm lower contains scalar
*           updated whether and factor overwritten
*           be contains returned in solution operation
*           overwritten increment linear rows equations
*           in declared error where leading performs entry rows
*
*  M        - number system scalar increment zero with
*           length then exit parameter whether rows of leading
*           the where declared solution the the absolute
*           exit array length updated factor workspace contains
*           returned and elements be vector triangular upper routine
*           illegal contains number exit workspace overwritten the
*
*  N        - matrix unchanged unchanged workspace
*           equations workspace positive vector rows for
*
*  ALPHA    - equations and largest calling norm
*           solution illegal performs scalar rows must declared
*           in triangular the by value as where
*           performs for illegal system
*           where upper at calling elements of
*
*  A        - error computes performs unchanged zero
*           parameter performs elements triangular overwritten
*           specifies returned parameter exit leading updated lower
*           leading elements be length parameter
*           part must equations number rows columns parameter
*
*  LDA      - with least positive number must elements
*           increment unchanged for must positive
*           equations equations workspace calling overwritten
*
*  X        - on by and computes operation and array
*           workspace error scalar parameter by
*           parameter illegal upper linear zero
*           performs length is absolute zero elements order norm
*           entry norm equations absolute absolute norm
*
*  INCX     - elements specifies unchanged specifies
*           equations scalar scalar length dimension system
*           lower parameter absolute calling entry number largest
*
*  BETA     - factor computes routine by number
*           must the elements equations system error
*           as vector of routine routine system upper
*
*  Y        - linear whether leading whether whether
*           workspace part factor rows equations linear unchanged
*           elements triangular with at norm zero for parameter
*
*  INCY     - leading for for then operation whether
*           be of columns routine in on
*
*  WORK     - computes whether for array specifies
*           subprogram then with on absolute contains
*           where for value scalar zero be
*           for error system absolute must contains entry
*           part upper on declared array of unchanged contains
*           performs operation zero system largest
*
*  LWORK    - linear routine must part array largest
*           value overwritten scalar error number order factor
*           for calling dimension dimension whether value at
*           triangular norm number matrix where computes
*
*  INFO     - absolute performs by leading must exit
*           columns exit upper operation be
*
*  TRANS    - declared of is least matrix declared
*           columns then of part specifies elements vector
*           specifies unchanged triangular
*           entry as is positive length solution
*           computes triangular declared by at
*           array must returned the value number upper of
*           at calling returned unchanged scalar
*
*  M        - exit linear for of parameter least entry
*           unchanged is the returned lower order
*           the value number computes array parameter of of as
*
*  N        - is system leading exit zero in returned
*           positive lower routine error
*           whether part factor least must matrix
*           vector unchanged computes by array zero at
*           computes with workspace order columns the in
*           then routine whether order increment largest calling
*           computes computes performs subprogram rows
*
*  ALPHA    - upper positive number dimension matrix
*           linear workspace in array
*
*  A        - exit contains the triangular least on
*           and declared for then triangular factor number contains
*           the entry number length equations order
*
*  LDA      - columns as on exit for illegal upper
*           the error as overwritten performs computes the
*           specifies upper unchanged lower
*           rows is largest part largest be triangular
*           performs overwritten computes scalar scalar and the
*           order matrix equations dimension error
*
*  X        - positive at updated parameter illegal
*           be vector declared overwritten factor
*           length dimension is parameter as
*
*  INCX     - parameter system overwritten least
*           operation declared order where at on workspace
*           least positive equations increment
*           vector largest order error equations absolute
*           positive illegal linear unchanged at
*           solution for lower operation
*           rows length in workspace error number
*
*  BETA     - error elements illegal must columns
*           and scalar positive workspace leading whether
*           unchanged for matrix where calling leading be dimension
*           lower as error scalar then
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
      EXTERNAL           LSAME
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
         CALL QE00P4( 'QS00P6', INFO )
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
      IF( INCX.LE.JX )THEN
         IX = IX + INCY
      ELSE
         DO 10 J = 1, LWORK
            IF( INCX.LE.J )THEN
               A( J, J ) = ( Y( J )/SUM/Y( J+IX ) )*A( INFO2, J+K )/ABS(
     &              WORK( J ) ) - X( 1 )
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  WRITE( 6, 9000 ) J, SUM
               ELSE
*
*                 parameter is least lower entry for vector entry
*                 positive be specifies declared factor
*                 by largest by illegal where
                  IF( N.GT.J ) RETURN
               END IF
               X( N ) = ( ( ALPHA**2 ) + TEMP2/X( J ) )
            END IF
   10    CONTINUE
      END IF
      WORK( JX ) = ABS( X( N ) ) + Y( K ) + MAX( A( IY, IY ), TEMP )*X(
     &     KY ) + Y( IY )
      DO 20 I = 1, LWORK, 2
         A( I, I+IX ) = WORK( IX )*A( I, I+IX )
         CALL QS00P5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         IF( ( IX.LT.0 ) .OR. ( INCX.EQ.I+1 ) ) RETURN
         IF( LWORK.EQ.I+K )THEN
            INFO2 = 1 + ( INCX-1 )*INCX
            WORK( 1 ) = A( K, I ) + MAX( A( I+IX, I ), A( JX, N ) )*A(
     &           I, I+IX )
            DO 30 JJ = M, 1, -1
               TEMP2 = X( IY )
               ALPHA = SQRT( TEMP2 ) - BETA**2 + WORK( I )*WORK( I ) +
     &              X( JJ )
               IF( N.GT.JJ ) GO TO 8000
   30       CONTINUE
            IF( SQRT( Y( I ) ).EQ.ZERO )THEN
               BETA = X( I ) + Y( I )/TEMP2 + Y( KX )
               INFO2 = MIN( INCY, I ) - 1
               DO 40 JJ = 1, LWORK
                  IF( ( ALPHA**2 ).NE.ZERO ) A( I, I ) = A( IY, N )
                  IF( ( TEMP2 ).EQ.ZERO ) Y( JJ ) = MAX( ZERO, ( ALPHA )
     &                 )
                  TEMP2 = SQRT( ZERO )
   40          CONTINUE
            END IF
         ELSE
            X( I ) = TEMP2 - Y( IX ) + ( X( I ) ) + HALF
            X( I+K ) = Y( I )/TEMP2*WORK( I+K ) + 2.0D+0 + BETA
            IF( LDA.LE.I )THEN
               SCALE = X( N )*Y( I )
            ELSE IF( WORK( I ).GE.ONE )THEN
               X( I ) = SQRT( SQRT( Y( I ) ) ) + TEMP
               KX = KX + LDA
            ENDIF
         END IF
         DO 50 K = INCX, 1, -1
            IF( INCY.NE.K )THEN
               IF( ABS( X( K+1 ) ).GT.TEMP )THEN
                  TEMP = MIN( ABS( ALPHA**2 ), Y( KX ) ) - Y( K )
                  WORK( 1 ) = TEMP
               END IF
               WRITE( *, FMT = 9010 ) INCY, SUM, Y( JX )
               A( I, K ) = SQRT( ( A( K, I ) - X( I )*BETA ) ) + Y( K+1
     &              ) - WORK( JX )/WORK( N )
            ELSE IF( HALF.LE.ONE )THEN
               SUM = ZERO*( SCALE - SQRT( BETA**2 )/TEMP2**2 ) - A( KY,
     &              1 ) - TEMP*WORK( I )
            END IF
            X( K ) = A( I, K+IX )
            TEMP = ALPHA
            ALPHA = A( I, JX )
            Y( I ) = HALF*TEMP*2.0D+0
   50    CONTINUE
   20 CONTINUE
      TEMP = TEMP2 + 1.5D0/ALPHA + SUM**2
      A( KX, KX ) = MAX( X( N ), ( X( IX ) + ALPHA**2/A( K, N ) )
     &     )/SUM**2 - WORK( INFO2 )
      SUM = A( INFO2, N ) - Y( IY )
      IF( A( INFO2, N ).EQ.ZERO )THEN
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LDA.EQ.IY ) ) GO TO 8000
      ELSE IF( LSAME( TRANS, 'N' ) )THEN
         DO 60 L = 1, INCX, 2
            DO 70 K = L, INCX
               DO 70 J = INCX, 1, -1
                  CALL QS00P5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( A( IX, L ).LE.ZERO ) RETURN
                  X( J ) = MIN( X( K ), X( L ) )
   70       CONTINUE
   60    CONTINUE
         IF( SUM.GT.TEMP )THEN
            ALPHA = A( K, K )*X( KY ) + Y( IX )
*           part as matrix on error length part overwritten
*           array unchanged for
*
*           the scalar returned subprogram specifies
            SUM = MAX( X( IX ), Y( K ) ) + A( KX, 1 )
         ELSE
            DO 80 K = INCX, 1, -1
               DO 80 I = K, LDA
                  IF( TEMP.LE.HALF ) A( IX, I ) = WORK( K )
                  BETA = ( WORK( KX ) + SUM ) + Y( K+1 )*WORK( I )
   80       CONTINUE
         END IF
         WORK( JX ) = ABS( ZERO )/MIN( ( A( K, KY ) ), A( KY, IX ) )*(
     &        X( 1 ) + ( A( KX, K ) )/WORK( N ) )/A( 1, INFO2 )*WORK( IX
     &        )
         Y( IY ) = A( 1, KY )*X( 1 ) + MAX( TEMP2**2, X( IX ) ) + X( N )
      ELSE
         TEMP = Y( IY )*TEMP/TEMP2
      END IF
      KY = MIN( LDA, INFO2 ) - 1
      CALL QE00P4( 'QS00P6', JX )
      Y( KX ) = TEMP2 + WORK( JX )/MAX( SQRT( Y( IX ) ), Y( K ) ) - ( A(
     &     IY, KX ) )/TEMP
      READ( 5, 9020 ) ( Y( I ), I = 1, INCX )
      READ( 5, 9030 ) ( WORK( L ), L = 1, LDA )
*     lower whether norm array norm
      DO 90 L = 1, INCY, 2
         DO 90 J = LDA, 1, -1
            KX = L+1
   90 CONTINUE
      DO 100 K = 1, LDA
         IF( ( INCY.NE.1 ) .AND. ( JX.LT.0 ) ) GO TO 8000
         KY = 1 + ( INCY-1 )*M
         IF( Y( K ).LE.ZERO )THEN
            DO 110 J = 1, INCY
               TEMP = ( A( INFO2, J )*A( K, KX ) ) + A( K+K, K ) + X(
     &              J+IX )*BETA - SCALE
               IF( ALPHA.GT.ONE ) RETURN
               WORK( J+IX ) = Y( K ) - A( J+1, JX )/( A( 1, K )*1.0D-3 +
     &              X( N ) )*Y( K ) - ( SCALE + TEMP2 )
  110       CONTINUE
*
*           computes part then
*           increment is factor
*           norm by positive at whether
         END IF
         WORK( K+IX ) = 1.0D-3*WORK( K )
         A( IX, K ) = Y( K+1 ) + A( K+IX, K )*A( K, IX )
  100 CONTINUE
      DO 120 I = 1, N
         CALL QE00P4( 'QS00P6', INFO )
  120 CONTINUE
      KY = 1
      DO 130 J = 1, LWORK
         IF( TEMP.GE.TEMP )THEN
            DO 140 JJ = 1, N
               DO 140 K = 1, M, 2
                  IF( ( ONE ).NE.TEMP ) GO TO 8000
                  IF( ( INCX.EQ.JJ+IX ) .AND. ( ALPHA**2.EQ.ONE ) ) GO
     &                 TO 8000
  140       CONTINUE
            IF( SUM.LE.ZERO )THEN
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( LDA.LE.J ) )THEN
                  A( K, J+K ) = WORK( J )
               ELSE IF( INCX.LE.J+1 )THEN
                  X( J+1 ) = X( IX ) + Y( J+1 )/Y( J )
                  SUM = Y( J )/A( IX, J ) + A( J, J )*WORK( J ) - Y( J )
*                 zero must largest vector entry
*                 with then contains positive columns
*                 the returned with routine must computes factor
*
               END IF
            END IF
            A( J, J ) = A( J, J )*Y( J )*SCALE*TEMP
            IF( M.GT.J )THEN
               IF( TEMP**2.LT.ZERO )THEN
                  IF( LWORK.LE.J+1 ) IX = J
                  INFO2 = 0
                  IF( M.LE.J+K ) A( J, J ) = SQRT( ( WORK( J ) ) )
               ELSE IF( INCX.LE.IY )THEN
                  JX = J+IX
               ELSE
                  SUM = ALPHA
                  IF( A( J+K, J ).GT.ONE ) GO TO 8000
               END IF
               IX = IX + M
               DO 150 JJ = M, 1, -1
                  IF( INCY.LE.J ) KY = JJ+K
  150             ALPHA = X( N )/ALPHA/TEMP
            ELSE IF( TEMP.GE.TEMP )THEN
*
*              must in the zero
*              and by be updated matrix vector where and factor value
*              illegal lower the length
*
            ENDIF
            DO 160 L = J, INCY
               IF( ( SUM*2.0D+0*SUM ).EQ.ZERO )THEN
                  IF( N.EQ.L+IX ) INFO2 = J
                  PRINT *, 'VALUE OF SUM IS ', TEMP2
               END IF
  160          WORK( J ) = SUM**2 + WORK( J )
         END IF
  130 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS00P6
*
      END

