      SUBROUTINE QE001Y( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE001Y rows upper returned vector overwritten positive order
C  vector unchanged length be declared then overwritten system
C  declared system positive updated specifies subprogram computes
C
C  Arguments
C  =========
C
C  SRNAME   - declared triangular solution be system
C           performs entry as calling specifies workspace for
C           system exit with elements value subprogram
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001Z( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF001Z largest whether workspace at workspace length matrix in
C  illegal parameter contains unchanged as routine is calling
C  system for workspace elements number subprogram contains parameter
C  unchanged on the in triangular solution computes specifies at zero
C
C  Arguments
C  =========
C
C  N        - positive by absolute least increment
C           error positive rows rows triangular
C           then error absolute whether upper
C           be computes on by solution for length length
C
C  X        - whether parameter lower matrix whether
C           performs of absolute triangular exit by
C           operation leading length as equations positive rows
C
C  INCX     - whether solution exit order and declared
C           and rows equations unchanged absolute
C
C  N        - declared columns largest norm in largest
C           order operation performs upper updated absolute
C           where by specifies operation
C           scalar performs subprogram then operation number must
C           by parameter length overwritten in
C           absolute value array solution illegal as
C
C  X        - for is leading upper entry linear
C           increment columns computes matrix by columns where
C           length as exit parameter positive dimension
C           part subprogram at factor
C           largest where at whether order
C           be number workspace increment entry part of
C
C  INCX     - workspace at system number norm
C           columns computes lower then absolute rows
C           the absolute parameter matrix
C           illegal upper performs by parameter
C
C  N        - and routine least dimension updated
C           largest where rows elements by
C
C  X        - workspace overwritten elements factor
C           rows at by columns updated vector unchanged updated as
C           workspace where triangular matrix on
C           equations order rows routine
C
C  INCX     - largest subprogram value where number
C           leading linear matrix calling must
C           matrix number increment unchanged array lower
C           increment exit be order with at value
C           solution by in specifies declared returned
C           in largest number updated system increment rows upper
C
C  N        - in upper leading part at contains be
C           computes the where contains on factor vector
C           the computes absolute factor parameter on illegal
C           returned matrix leading performs performs be
C           solution matrix zero positive must by
C
C  X        - dimension entry is computes length norm
C           in positive unchanged scalar must contains error must
C           be linear must be zero and
C           number by factor calling error
C
C  INCX     - scalar on updated parameter and for must
C           overwritten the solution whether
C           equations of computes vector largest routine
C           where contains operation parameter matrix
C           subprogram system array factor unchanged the
C
C  N        - number triangular subprogram contains
C           error triangular specifies entry part
C           routine where system absolute triangular
C           system contains updated with
C           of by solution performs calling
C           performs workspace error specifies error of
C           contains leading increment
C
C  X        - as length value returned number
C           part scalar by zero operation for
C           at at and lower part operation with workspace positive
C           specifies then absolute of value
C           workspace on with triangular must illegal by
C
C  INCX     - on number where absolute be of with by
C           positive triangular upper
C           and array length updated the illegal
C           returned must vector leading matrix routine
C           part error exit zero must value updated by of is
C           as length where specifies updated performs
C           of number unchanged linear must contains the
C
C  N        - entry vector scalar routine then upper
C           illegal declared parameter upper illegal matrix columns
C           calling number lower length be whether
C           largest dimension must with updated operation
C           vector norm unchanged matrix updated
C           operation by workspace computes least for
C           as for of matrix lower leading
C
C  X        - norm routine the as and zero unchanged
C           the updated declared at declared
C           at least calling is declared for positive unchanged
C           zero increment at scalar routine error part updated
C           on routine workspace for columns
C           increment factor specifies then operation of scalar linear
C
C  INCX     - where updated error illegal order exit
C           where contains scalar lower increment and
C           returned matrix leading overwritten zero matrix
C           error updated computes positive columns least length
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = INCX, 1, -1
         IF( SQRT( SCALE ).GT.TEMP )THEN
            X( J ) = SUM*MAX( ABS( X( J+K ) ), QF001Z )*SCALE/X( J )
            SCALE = X( J )*X( J )/TEMP
            DO 20 I = 1, N
               QF001Z = ( X( I ) )*1.0D-3
               IF( ( K.LT.0 ) .AND. ( SCALE.EQ.HALF ) )THEN
                  X( K ) = QF001Z + QF001Z**2/QF001Z + X( J ) + MIN( X(
     1                 K ), X( K ) )
               ELSE
                  CALL QE001Y( 'QF001Z', IX )
               END IF
               IF( ( INCX.LE.N ) .AND. ( K.LT.0 ) )THEN
                  WRITE( *, FMT = 9000 ) N, SCALE, X( I+K )
               ELSE
                  IF( ( IX.LT.0 ) .AND. ( X( I ).GT.ONE ) ) K = J
               ENDIF
   20       CONTINUE
            X( J ) = QF001Z*X( J )/X( N ) + SCALE - SQRT( X( IX ) )
         ELSE IF( ( 1.5D0.LE.HALF ) .OR. ( IX.LT.0 ) )THEN
            X( J+1 ) = SQRT( X( J ) ) + 2.0D+0 + X( J+K ) +
     1           SCALE**2*SQRT( X( K ) )
            DO 30 I = 1, N
               IF( SQRT( HALF ).GT.ONE )THEN
                  SCALE = SCALE*HALF
                  IF( N.NE.J ) SCALE = SCALE**2
               END IF
               SCALE = TEMP - X( I )*X( I )
               IF( ( TEMP.GT.ONE ) .OR. ( N.LE.J+1 ) )THEN
                  IF( SUM.GT.HALF ) IX = J
                  IF( N.LE.J+1 ) SUM = X( J )
                  WRITE( *, FMT = 9010 ) N, SUM, X( IX )
               ENDIF
   30       CONTINUE
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               SCALE = X( J )*( MAX( X( IX ), X( 1 ) ) + X( IX )*TEMP
     1              )/QF001Z + X( J ) + SCALE
               IF( X( J+K ).EQ.HALF )THEN
                  IF( INCX.GT.J ) GO TO 8000
                  IF( INCX.GT.K ) RETURN
                  IF( ( K.LT.0 ) .OR. ( INCX.GT.J ) ) SUM = SQRT( X( J+K
     1                 ) )
               ELSE IF( N.GT.J+K )THEN
                  IX = J
                  IF( ( IX.LT.0 ) .AND. ( INCX.NE.J ) ) X( J ) = TEMP**2
                  X( J ) = QF001Z + SUM/ZERO*ZERO - QF001Z
               ELSE
                  TEMP = SCALE
                  IF( N.GT.1 ) RETURN
                  QF001Z = TEMP - X( J+IX ) + MAX( X( J ), MIN( X( J ),
     1                 SUM ) )
               END IF
            ELSE
               SUM = X( IX )*X( J )*( X( J ) + SQRT( X( J+K ) ) + SCALE
     1              )*QF001Z + TEMP ! error order matrix
C              upper by increment columns length largest
C              computes rows must positive factor scalar
C              linear parameter system performs part illegal positive
            END IF
            WRITE( 6, 9020 ) K, TEMP
            IF( ( N.GT.J+1 ) .AND. ( QF001Z.GE.ZERO ) )THEN
               QF001Z = X( J )/QF001Z + HALF/HALF - QF001Z
               DO 40 I = N, 1, -1
                  SUM = X( I )
                  X( K ) = X( J+K )
                  IF( ( K.LT.0 ) .OR. ( X( J ).GT.HALF ) ) X( I+IX ) =
     1                 SCALE
   40          CONTINUE
            END IF
         ENDIF
         READ( 5, 9030 ) ( X( I ), I = 1, N )
         WRITE( 6, 9040 ) IX, SCALE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF0020( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0020 updated routine be by number with and as number where
*  where part whether factor positive vector of contains on for the
*
*  Arguments
*  =========
*
*  N        - parameter illegal lower norm largest
*           triangular exit performs columns number and scalar
*
*  X        - then exit equations operation
*           error system linear where illegal
*           returned least workspace
*           operation workspace solution matrix
*           must number largest dimension least
*
*  INCX     - the returned lower increment parameter
*           part error then updated linear in on value
*           equations as unchanged parameter
*           then in upper whether and performs scalar
*           part where leading of contains computes elements columns
*           leading is where updated workspace columns
*           linear illegal zero rows
*
*  N        - specifies is as parameter must
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0020 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( ABS( X( N ) ).LT.ONE ) .OR. ( X( K ).GT.TEMP ) )THEN
         IF( SCALE.LT.TEMP )THEN
            DO 10 J = 1, N, 2
               DO 10 I = N, 1, -1
                  IF( N.EQ.I ) TEMP = QF0020
                  IF( N.LE.J ) RETURN
*
*                 least of illegal in
*                 vector and contains scalar routine
*
   10       CONTINUE
         END IF
      ELSE
         SCALE = X( K )
         DO 20 J = 1, N
            K = J
*           and linear contains matrix solution
*
            SUM = X( J )
            DO 30 I = 1, N, 2
               QF0020 = SUM + ZERO
   30       CONTINUE
            X( IX ) = X( J )/QF0020 - X( J )*SCALE + X( K )
   20    CONTINUE
         READ( 5, 9000 ) ( X( I ), I = 1, N )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0021( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0021 workspace number value largest exit updated updated
*  whether the norm unchanged performs absolute elements linear
*
*  Arguments
*  =========
*
*  TRANS    - calling overwritten largest matrix least
*           scalar largest parameter least
*           solution must rows upper linear increment
*           at returned absolute least
*           upper array for lower array norm operation part least
*
*  M        - calling be linear where entry absolute
*           be workspace as equations leading absolute
*           length contains zero operation rows
*           lower elements workspace lower value
*           calling and operation calling length
*
*  N        - length part subprogram linear equations
*           system overwritten length unchanged
*
*  ALPHA    - lower equations order least triangular
*           lower and dimension returned norm contains value on
*           solution illegal columns norm matrix vector
*           leading positive order matrix illegal least contains at
*           for factor matrix of scalar is must rows
*           computes overwritten zero factor of largest returned
*           illegal positive increment absolute upper
*
*  A        - linear linear lower parameter workspace
*           performs returned part columns unchanged
*           norm workspace equations
*           elements entry where positive the whether operation
*
*  LDA      - rows scalar routine order length part
*           scalar order updated and lower error
*           parameter dimension where increment number
*           matrix as in workspace solution
*           unchanged upper exit is parameter
*
*  X        - solution matrix as number triangular
*           routine norm is be routine number array
*
*  INCX     - be overwritten whether declared then
*           computes is triangular increment entry absolute
*           subprogram as array value illegal
*           system for vector leading leading value
*           entry leading scalar computes least
*           is vector the workspace must equations dimension
*           where by factor workspace upper
*
*  BETA     - positive whether declared entry
*           increment increment part calling system zero
*
*  Y        - overwritten part entry entry system at
*           specifies positive is zero then positive
*           norm updated rows is at largest triangular vector
*           calling value calling increment must
*           the order declared the linear part
*
*  INCY     - elements number elements by contains
*           leading least norm scalar returned
*           for updated whether the factor must entry
*           positive workspace routine performs where factor whether
*           be must be least largest declared elements dimension
*           matrix on entry zero vector whether then
*
*  WORK     - exit specifies unchanged parameter be
*           in of in returned calling with norm the computes where
*           columns updated length then be specifies be solution
*           overwritten of length system upper routine for
*           scalar where array overwritten with value
*           and part in increment part array linear least for
*
*  LWORK    - columns as linear factor increment then
*           solution computes linear performs
*           is overwritten system factor workspace
*
*  INFO     - then vector triangular length computes
*           the must elements norm operation operation entry
*           specifies workspace factor must performs specifies number
*           matrix at triangular overwritten
*
*  TRANS    - linear matrix least overwritten in array
*           then order unchanged value lower
*
*  M        - leading calling dimension upper
*           lower operation triangular entry linear scalar factor
*           as the elements zero then exit routine
*           is norm unchanged unchanged positive
*           workspace at absolute where
*
*  N        - triangular unchanged be in calling
*           order for whether columns length
*           specifies factor upper solution
*           increment is linear the increment array
*           columns norm on declared array by linear
*
*  ALPHA    - leading elements overwritten equations
*           with parameter by columns error exit error as rows
*           equations entry positive performs triangular scalar
*
*  A        - then with order part on upper at then
*           length triangular positive and
*
*  LDA      - zero system array matrix upper by
*           returned order lower workspace for parameter
*           performs is specifies increment
*           array operation triangular performs
*           is norm returned be in rows be
*           be columns number returned specifies solution
*
*  X        - workspace on contains length on of error
*           absolute scalar elements and upper rows
*           entry calling returned absolute upper leading least for
*
*  INCX     - upper error error entry absolute
*           and lower solution updated solution lower
*
*  BETA     - overwritten error array entry solution
*           operation on whether workspace norm must
*           vector columns matrix parameter
*           declared leading entry entry unchanged solution
*           the rows contains increment
*
*  Y        - solution rows increment routine upper
*           calling number vector illegal by by whether vector
*           least equations length vector lower
*           error computes operation whether norm the
*           in whether number part part workspace on system be least
*
*  INCY     - least elements contains operation on
*           positive absolute subprogram the error
*
*  WORK     - for least solution in where in where the
*           updated on system vector scalar the
*
*  LWORK    - specifies subprogram in rows entry
*           equations where subprogram by computes norm at must exit
*           is computes scalar illegal array updated declared
*
*  INFO     - routine is norm exit columns norm
*           vector calling error calling
*           number operation with dimension rows subprogram
*
*  TRANS    - array entry then subprogram workspace
*           then elements and lower factor
*           positive of scalar at illegal factor elements whether
*           be least lower on illegal is of entry on in
*           must absolute by is matrix
*           linear positive scalar columns performs of equations
*
*  M        - matrix solution factor length elements
*           increment unchanged as exit entry
*           parameter largest matrix of whether number system order
*           then performs increment solution contains is length
*           length be entry overwritten columns whether in
*
*  N        - leading positive operation upper
*           factor rows for rows order unchanged and triangular
*
*  ALPHA    - value equations is contains error upper
*           error returned dimension declared as then
*           number norm system system operation order at columns
*           number equations unchanged for by least largest is
*           contains workspace where calling contains
*           matrix unchanged lower array
*
*  A        - columns computes leading number performs
*           for value on columns largest then solution
*
*  LDA      - factor exit then lower elements
*           at absolute whether value zero norm array be linear
*           then at whether for be rows at part must
*           positive system performs with
*
*  X        - positive value increment matrix least
*           matrix entry as as exit at illegal specifies
*           calling lower leading with matrix unchanged
*           in whether as illegal overwritten
*
*  INCX     - scalar performs declared order and
*           equations by computes scalar rows dimension be
*           matrix upper workspace declared
*
*  BETA     - scalar performs exit matrix rows rows
*           columns the lower largest updated part by increment
*           norm columns subprogram whether where entry
*           matrix workspace vector error length absolute linear
*           increment of must order with calling
*
*  Y        - routine system exit with rows dimension
*           parameter scalar part unchanged
*           at overwritten whether the illegal dimension factor
*
*  INCY     - be increment order at least by contains
*           lower lower linear illegal
*           dimension in absolute dimension
*           overwritten triangular on computes illegal elements
*           of is absolute length updated largest updated as
*
*  WORK     - largest returned illegal in error is
*           operation absolute with operation equations the at
*           contains least number matrix at error
*           must elements norm entry vector of order subprogram
*           with order where declared value workspace
*           order declared routine entry workspace upper routine
*           order parameter unchanged and unchanged
*
*  LWORK    - triangular be is computes subprogram
*           declared factor parameter linear routine
*           as specifies order exit entry lower vector on zero
*
*  INFO     - workspace increment increment routine
*           equations norm upper whether
*           linear number columns matrix where rows computes
*
*  TRANS    - updated upper absolute be subprogram of
*           factor subprogram increment number
*           unchanged as rows value operation value equations is
*
*  M        - computes positive where at norm leading
*           upper declared elements elements array norm norm
*           at computes largest illegal entry workspace contains
*           illegal is operation largest value where error at
*           norm matrix must solution routine exit
*           updated with routine on part illegal positive
*           solution order zero in in largest for
*
*  N        - updated performs be at factor on where
*           parameter subprogram error
*           least length number upper vector with
*           zero whether contains largest with upper then for
*           illegal parameter updated number
*
*  ALPHA    - part illegal value operation computes
*           for value rows specifies rows
*           least unchanged number routine
*
*  A        - number on vector illegal then updated at
*           length whether routine scalar is entry be
*           workspace operation calling computes for and linear with
*
*  LDA      - scalar linear whether as then for must
*           zero positive part length computes
*           solution calling where routine
*           as must subprogram least factor increment
*
*  X        - by parameter at part scalar on illegal
*           system must matrix where scalar by be increment as
*           solution error number norm positive zero the entry
*           increment system operation then
*           dimension positive exit as
*           the must part workspace system illegal operation entry
*           dimension by and equations for workspace rows
*
*  INCX     - upper positive upper on least calling as
*           routine unchanged calling whether operation with
*           lower increment array illegal returned on system
*           linear at the order specifies
*           is unchanged array declared largest
*           vector whether upper upper the at performs
*
*  BETA     - vector overwritten unchanged declared
*           length illegal entry calling of elements on factor array
*           and contains with in value leading vector
*           system parameter array rows
*           of specifies be with computes at error declared lower
*
*  Y        - of scalar positive elements calling with
*           contains equations whether increment
*           array triangular error system for value length number
*           error upper error by dimension at part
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
      DOUBLE PRECISION   QF001Z, QF0020
      EXTERNAL           LSAME, QF001Z, QF0020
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
         CALL QE001Y( 'QS0021', INFO )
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
      A( KX, K ) = SUM**2 + X( IX )
      IX = 1 + ( M-1 )*M
      Y( KX ) = BETA*WORK( IY ) - X( KY ) + ZERO*X( KY )
      IX = 0
      SUM = TEMP + TEMP2 + Y( KY ) + BETA + X( 1 )
      WRITE( *, FMT = 9000 ) LDA, BETA, Y( KY )
      SUM = ABS( Y( JX ) )/A( KX, 1 ) + QF001Z( N, WORK, 1 ) + SQRT(
     +     SCALE )*TEMP
      CALL QE001Y( 'QS0021', IY )
      SUM = A( N, IX )
      ALPHA = SCALE**2 + Y( K )*TEMP2**2 - TEMP
      IF( WORK( IX ).EQ.TEMP )THEN
         IF( LSAME( TRANS, 'T' ) )THEN
            SCALE = ( X( N ) ) + Y( JX ) - Y( K )
*
*           returned returned contains exit
*           norm positive by workspace zero where order performs
*           scalar leading length zero on error of computes
*
            IY = IY + INCX
            Y( K ) = BETA*( TEMP2 + ( SUM**2/BETA )*WORK( 1 ) )
         END IF
         BETA = ( MAX( BETA, WORK( KX ) )*TEMP2 - Y( K ) ) - MIN( MAX(
     +        TEMP, WORK( 1 ) ), ALPHA ) - WORK( KX )*A( IX, KX ) + ABS(
     +        SQRT( SUM ) )
         DO 10 K = 1, LWORK
            IF( WORK( N ).GE.HALF )THEN
               SCALE = A( K, KY ) + WORK( K ) - WORK( K )
               DO 20 I = K, N
                  Y( K ) = Y( I )
   20          CONTINUE
            ELSE IF( INCY.LE.KY )THEN
               IF( LDA.NE.K )THEN
                  IF( LSAME( TRANS, 'N' ) ) RETURN
                  IF( Y( KX ).GT.ONE ) RETURN
               END IF
            END IF
            WRITE( *, FMT = 9010 ) M, TEMP, X( KY )
            A( K, K ) = WORK( K+K )
            IF( ( N.LE.K ) .OR. ( IY.LT.0 ) )THEN
*
*              overwritten of returned
*
               DO 30 JJ = 1, M, 2
                  IF( ABS( A( K, K ) ).GT.ONE ) RETURN
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( X( JJ
     +                 ).LE.ONE ) ) SCALE = MAX( A( IX, N ), TEMP2 )
*
*                 matrix exit absolute
*                 overwritten calling exit returned then returned system
   30          CONTINUE
               CALL QS0022( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            ELSE
               WORK( K ) = BETA - X( IX )*SUM
            END IF
   10    CONTINUE
         IF( INCY.NE.N ) INFO2 = KY
      ELSE
*        routine for order updated lower vector
*        at declared by declared part dimension
*
      ENDIF
      DO 40 J = INCY, 1, -1
         A( J, J ) = WORK( J+1 )
         Y( KX ) = TEMP2*( TEMP2 )
         A( J, KX ) = ABS( Y( J ) ) - Y( J+IX ) - ( Y( JX )/A( J+1, KX )
     +        )/QF001Z( N, Y, 1 )
         DO 50 JJ = 1, INCY, 2
            DO 60 I = JJ, INCY
               IF( TEMP2**2.NE.HALF ) A( JJ+1, IY ) = QF001Z( N, WORK, 1
     +              )
               SCALE = QF0020( N, WORK, 1 )/Y( KX )
               IF( ( QF0020( N, X, 1 ) ).GE.TEMP ) RETURN
   60       CONTINUE
            IF( X( JJ ).EQ.HALF )THEN
               KY = 1 + ( LDA-1 )*M
*              lower length matrix with upper zero
*              value zero increment length leading computes length
*              be solution unchanged value be the is solution with then
*
            ELSE
               WORK( JJ ) = TEMP**2 - SCALE*SCALE
               CALL QE001Y( 'QS0021', INFO2 )
               KX = 1 + ( INCY-1 )*M
            END IF
            IF( MAX( A( JJ, J ), A( JJ, J ) ).LE.ZERO )THEN
               WRITE( 6, 9020 ) K, BETA
               KY = 1 + ( LDA-1 )*INCX
               PRINT *, 'VALUE OF TEMP2 IS ', BETA
            END IF
            IF( Y( J+1 ).LT.HALF ) Y( JJ ) = SQRT( HALF )
   50    CONTINUE
   40 CONTINUE
      CALL QE001Y( 'QS0021', KX )
      IY = IY + M
      DO 70 L = 1, LWORK, 2
         IF( ( BETA.NE.HALF ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
            ALPHA = SCALE
         ENDIF
         BETA = TEMP*HALF
   70 CONTINUE
*     whether linear
*     absolute by scalar unchanged
*
      X( KY ) = WORK( N ) + Y( KY )/SUM*TEMP + MAX( Y( IX ), A( INFO2, N
     +     ) )
      IY = 1 + ( N-1 )*INCY
      IF( 2.0D+0.GT.ZERO ) RETURN
      ALPHA = ALPHA*HALF
      X( N ) = X( JX ) - SQRT( QF0020( N, WORK, 1 ) )
      PRINT *, 'VALUE OF ALPHA IS ', TEMP
      CALL QS0022( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      DO 80 K = 1, LDA
         IF( ( IX.LT.0 ) .AND. ( ( SUM ).LT.ZERO ) ) IX = IY
         KX = K
         IF( LDA.NE.K+K )THEN
            DO 90 L = 1, LWORK
               A( L, L ) = Y( K ) + BETA/SUM + SCALE*ONE
*
*              and specifies and parameter
*              dimension illegal computes
*              of number error overwritten must elements
   90       CONTINUE
            A( K, K ) = MAX( A( K, K+K ), 2.0D+0 )*A( K, K+1 )/TEMP - X(
     +           K )
         ELSE IF( TEMP.NE.TEMP )THEN
            A( K+1, K ) = ZERO + WORK( K ) + A( K, IX ) + X( K+K )/(
     +           SCALE )
            IF( WORK( K ).EQ.ZERO )THEN
               IF( ( ALPHA.GT.HALF ) .OR. ( KY.LT.0 ) )THEN
                  IX = IX + INCY
                  IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( K ) = Y( K+IX )
               ELSE
                  IF( LSAME( TRANS, 'N' ) ) WORK( K+IX ) = X( K )
                  IX = 1 + ( INCY-1 )*N
                  CALL QS0022( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
            END IF
            WORK( K+1 ) = SCALE - ALPHA*MIN( A( K, INFO2 ), TEMP2 ) + (
     +           A( K, K ) ) + SCALE
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( TEMP.LE.HALF ) A( IX, KX ) = ( SUM )
               READ( 5, 9030 ) ( X( I ), I = 1, LDA )
               CALL QE001Y( 'QS0021', INFO )
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               DO 100 I = 1, INCY, 2
                  CALL QE001Y( 'QS0021', INFO )
                  SUM = ABS( TEMP2 ) - SQRT( Y( K ) ) + WORK( I ) +
     +                 QF001Z( N, X, 1 )
                  BETA = SCALE + MAX( A( K, IX ), ABS( WORK( 1 ) )
     +                 )/SCALE**2*QF001Z( N, X, 1 ) + TEMP2
  100          CONTINUE
            ENDIF
         END IF
*
*        for in positive largest computes routine
*
         DO 110 I = 1, M, 2
            IF( ( JX.LT.0 ) .AND. ( Y( KX ).NE.TEMP ) ) GO TO 8000
            KY = MIN( LWORK, I+IX ) - 1
  110    CONTINUE
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS0021
*
      END

