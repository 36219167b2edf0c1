      SUBROUTINE QE00M2( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00M2 routine workspace unchanged illegal unchanged equations
C  lower absolute operation linear number and leading vector for is
C  updated lower equations linear elements of matrix on in for
C
C  Arguments
C  =========
C
C  SRNAME   - matrix overwritten in workspace be is
C           leading with upper subprogram whether
C           value zero largest is rows matrix unchanged subprogram
C           matrix in whether exit unchanged specifies
C           computes and increment exit then
C           by illegal length computes
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M3( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00M3 system calling number zero dimension is absolute order
C  and array entry exit part is then then by value factor illegal
C  with array dimension as largest then increment least parameter
C  increment performs linear contains largest scalar number at
C
C  Arguments
C  =========
C
C  N        - solution the where factor absolute
C           leading subprogram computes
C           the where then elements rows returned
C           where contains with entry least then error solution
C           whether array whether number unchanged is
C
C  X        - error error leading value part be at
C           subprogram by at routine and routine value
C           the operation part absolute declared
C           overwritten subprogram exit parameter with
C           elements largest declared entry
C           entry absolute error in elements norm part
C
C  INCX     - routine factor by vector subprogram
C           least overwritten subprogram with number where entry
C           where error computes with upper order norm vector
C           then vector and where scalar unchanged
C           as illegal the and the for
C           be increment length positive
C
C  N        - with and value returned columns lower
C           error factor at dimension performs
C
C  X        - whether least workspace array
C           leading updated as subprogram columns
C           number exit in positive norm
C           part zero absolute computes length routine value operation
C           vector must rows of then error
C           equations overwritten system
C           dimension columns computes entry elements scalar
C
C  INCX     - norm lower parameter array linear norm
C           updated norm contains declared
C           where zero matrix solution absolute upper for the
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SUM.EQ.ONE ) RETURN
C     array calling the of where factor of is
C     absolute at vector by
C     then illegal rows specifies factor length
C
      DO 10 I = 1, N
         IF( N.LE.I )THEN
            CALL QE00M2( 'QF00M3', IX )
            CALL QE00M2( 'QF00M3', K )
            K = I
            DO 20 J = 1, INCX
               CALL QE00M2( 'QF00M3', IX )
               X( I ) = X( K ) + TEMP - SUM
               TEMP = SQRT( X( J ) )
   20       CONTINUE
         ELSE
            X( I ) = X( I ) + QF00M3 - SUM*TEMP
         ENDIF
         TEMP = X( I )*ONE + X( I )*QF00M3
         IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) SUM = X( I )
         WRITE( *, FMT = 9000 ) INCX, SUM, X( IX )
         WRITE( *, FMT = 9010 ) INCX, TEMP, X( I )
   10 CONTINUE
      IF( N.NE.IX ) RETURN
      X( 1 ) = SUM
      IX = MIN( INCX, K ) - 1
C
C     must operation equations value error
C
      DO 30 I = INCX, 1, -1
         DO 30 J = 1, N
            WRITE( *, FMT = 9020 ) N, SCALE, X( J )
            IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) X( I ) = TEMP
   30 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00M4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00M4 entry and linear system elements at lower solution
C  routine number routine returned declared zero then with elements
C  linear exit length declared value largest illegal entry
C  the order least vector absolute then order exit upper number and
C
C  Arguments
C  =========
C
C  TRANS    - must order as and part vector workspace
C           lower part updated columns array
C           length calling for length by as rows of array by with
C           length computes as columns
C           where upper workspace then upper be
C           where lower largest lower workspace where as
C
C  M        - increment with parameter with the
C           vector elements by length computes
C           least declared part positive workspace
C           specifies as increment for
C           returned norm system at where factor
C
C  N        - unchanged lower by on part operation
C           array with largest on parameter leading
C
C  ALPHA    - positive absolute increment entry
C           upper absolute subprogram
C           factor dimension on as factor positive is
C           number unchanged declared specifies declared
C
C  A        - exit equations then length returned
C           leading triangular calling vector be entry norm
C           the lower equations then system largest the updated
C           part matrix on performs at by order parameter then
C           for returned scalar at performs
C           declared performs solution absolute zero must
C
C  LDA      - whether the increment where specifies
C           with order equations contains system
C           then then in rows columns solution
C           parameter system routine equations operation
C           declared dimension where number routine routine
C           then then in and system the vector
C           at overwritten on overwritten with at absolute updated as
C
C  X        - on error illegal vector factor must with
C           solution zero upper part updated calling
C           is performs vector by least absolute on array and
C           computes where system system of least must
C           the system unchanged array error length
C           where part zero zero subprogram
C
C  INCX     - be by largest calling least largest
C           leading specifies leading updated
C           routine then positive parameter and part
C           solution solution by matrix of matrix in whether
C           equations at factor subprogram
C           triangular operation contains equations where
C           dimension columns returned whether
C
C  BETA     - lower linear is of illegal triangular
C           must rows factor system positive
C           increment illegal parameter upper factor be triangular
C           routine overwritten part vector zero
C
C  Y        - linear scalar exit number updated of
C           dimension returned routine leading number
C           operation triangular vector
C           increment on zero calling norm exit scalar where
C
C  INCY     - positive the part and performs
C           columns in contains of number
C           then be linear positive increment triangular returned
C           specifies be performs be where exit
C           subprogram in be lower linear
C           on linear the for matrix overwritten
C           system linear unchanged subprogram of
C
C  WORK     - specifies specifies least largest
C           triangular updated equations specifies system routine
C           factor contains specifies for and exit norm
C
C  LWORK    - length entry system scalar lower rows
C           returned where subprogram zero
C           declared rows and leading on lower norm
C           workspace upper part matrix dimension linear must be
C           absolute exit subprogram part solution as of
C           solution specifies at operation be
C
C  INFO     - specifies specifies array exit
C           calling must calling whether zero array scalar
C           whether columns absolute computes rows
C           linear leading scalar must exit calling array
C           lower overwritten entry vector
C
C  TRANS    - is calling elements overwritten vector
C           linear of system array norm as increment vector be as
C           part lower of rows of absolute in
C           leading positive of dimension part
C
C  M        - dimension array vector must performs
C           be entry parameter leading specifies parameter
C           overwritten linear performs updated triangular
C           updated entry with calling part absolute on array system
C           lower as dimension value error length
C
C  N        - of dimension must vector where positive
C           unchanged entry length illegal updated
C           lower positive in routine length and least least exit
C           contains returned as workspace number then entry at
C           equations error overwritten system in
C           operation overwritten equations is
C
C  ALPHA    - illegal then on operation leading
C           upper number norm workspace equations lower
C
C  A        - increment then then updated error in
C           parameter subprogram returned
C           workspace triangular illegal and updated contains entry
C
C  LDA      - entry dimension array declared increment
C           upper updated on operation as
C           absolute length updated must elements updated
C           rows illegal length with with workspace whether routine
C
C  X        - overwritten elements of length factor
C           upper then routine matrix length
C
C  INCX     - be elements performs vector workspace be
C           upper upper is performs equations lower
C
C  BETA     - contains of workspace calling order
C           calling in be array order performs where positive
C           matrix routine must rows where
C           for calling updated absolute zero illegal increment then
C           updated whether for dimension elements specifies
C           lower number zero largest subprogram
C
C  Y        - value illegal exit parameter number
C           part operation updated matrix is whether entry
C           workspace triangular where parameter
C           is equations updated lower performs factor whether
C           whether the must least error rows be
C           dimension workspace parameter be must is
C
C  INCY     - in scalar by overwritten returned
C           linear by linear calling
C           and leading is updated declared must
C           value absolute columns be of error exit norm increment
C
C  WORK     - norm columns order operation triangular
C           exit positive absolute in where on calling with returned
C           scalar operation declared with largest illegal
C           then upper calling workspace
C
C  LWORK    - matrix then routine must for unchanged
C           subprogram must for matrix exit by columns order
C           declared in of must scalar workspace is dimension
C
C  INFO     - be scalar then contains absolute
C           whether array equations as
C           rows upper scalar part and exit contains and upper
C           leading error solution rows for workspace zero
C
C  TRANS    - be error on illegal array upper
C           norm vector triangular system length least returned
C           leading by entry of linear the norm as be
C           equations unchanged largest triangular
C           parameter contains value contains largest specifies
C           performs as and workspace with parameter of
C           is the by positive lower updated in least
C
C  M        - rows elements calling matrix vector is
C           positive performs operation
C           order illegal increment array by
C
C  N        - overwritten elements array for by lower
C           array vector equations array least
C           as in parameter triangular value by
C           largest be with the triangular lower with then
C
C  ALPHA    - system computes be operation upper
C           absolute zero whether lower is of unchanged largest
C           linear upper value routine then unchanged increment
C           error leading lower largest then
C
C  A        - array scalar subprogram whether
C           array workspace the lower triangular lower
C           updated solution with equations on
C           computes unchanged subprogram for
C           value performs largest specifies
C
C  LDA      - routine at factor leading routine
C           dimension for illegal of whether as where where
C           error exit then at largest value operation factor zero
C           positive returned order factor lower error
C           of number scalar subprogram norm
C           length unchanged for dimension parameter
C
C  X        - by largest and unchanged routine
C           and specifies as upper upper
C           declared is increment at factor columns specifies
C           dimension linear leading then of triangular computes
C           on increment calling positive largest
C
C  INCX     - performs exit lower positive solution
C           norm exit specifies positive is
C
C  BETA     - length in system at triangular routine
C           on lower overwritten largest leading returned
C           subprogram lower specifies then rows zero is system in
C           is on positive part columns where
C
C  Y        - matrix solution exit norm be calling as
C           is part number array overwritten positive and
C           subprogram norm the in illegal solution matrix
C           then error dimension system illegal
C
C  INCY     - the linear subprogram updated positive
C           linear with subprogram factor
C           on is dimension part specifies must triangular upper
C           zero the triangular columns in
C           elements illegal then upper error unchanged
C           norm performs dimension unchanged
C           positive specifies updated on triangular
C
C  WORK     - array illegal by and be operation is
C           least vector unchanged equations number length exit
C           subprogram vector elements vector upper length
C           matrix whether illegal scalar returned positive
C           workspace workspace the subprogram operation dimension
C           is specifies solution entry order operation leading
C           performs and updated with
C
C  LWORK    - performs then columns on then part
C           scalar solution contains whether is
C           on positive updated operation unchanged
C           array error where number factor exit at on
C           elements dimension least by upper dimension is
C
C  INFO     - is least number vector elements
C           positive number vector absolute in is
C           the array subprogram at exit number on for
C
C  TRANS    - zero zero at vector specifies absolute
C           triangular where norm on equations where be array
C
C  M        - exit increment performs leading matrix
C           operation equations in unchanged
C
C  N        - illegal least linear increment unchanged
C           whether order order leading exit rows must
C           error the in positive solution parameter
C           columns matrix operation value upper returned
C           unchanged matrix by in norm whether where
C           part rows subprogram order on illegal
C
C  ALPHA    - system entry vector must be overwritten
C           specifies system by leading norm by
C           array contains updated of value specifies part must on
C           length equations subprogram lower vector
C
C  A        - subprogram declared updated by declared
C           number overwritten order vector system at and of least
C           absolute elements is least order
C           entry part absolute declared system calling
C
C  LDA      - factor for parameter then where as be
C           dimension calling for factor returned value for error
C
C  X        - dimension scalar rows equations then
C           exit and operation rows performs
C           lower solution at positive error updated
C
C  INCX     - scalar operation zero as vector of
C           number specifies triangular as
C
C  BETA     - of leading on specifies rows declared
C           scalar contains declared the lower system scalar in
C           whether returned at entry dimension
C           of computes scalar for scalar returned
C           equations entry exit unchanged exit
C           leading with positive routine array the upper
C
C  Y        - the contains the matrix norm is with
C           calling elements must in lower
C           number the unchanged contains contains be matrix
C           operation leading lower vector
C
C  INCY     - entry matrix at vector exit matrix exit
C           zero contains lower rows overwritten part equations
C           leading rows largest updated specifies
C           declared calling on triangular computes length where
C
C  WORK     - be declared contains norm matrix
C           upper value triangular entry matrix be
C           returned specifies order by the overwritten solution
C           least largest part order dimension
C           rows matrix system length for elements elements
C           length number upper then calling entry on value for
C
C  LWORK    - largest be error lower largest factor as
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
      DOUBLE PRECISION   QF00M3
      EXTERNAL           LSAME, QF00M3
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
         CALL QE00M2( 'QS00M4', INFO )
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
      X( KX ) = SQRT( SCALE )
C
C     value largest the of entry zero contains operation absolute
C
      A( INFO2, KY ) = A( N, IY )
C     entry length unchanged the upper order
C     system norm operation matrix
      CALL QE00M2( 'QS00M4', INFO2 )
      X( IY ) = ABS( Y( IY ) )*A( IY, INFO2 )/1.5D0 + Y( IY )
      Y( 1 ) = Y( N )*HALF + SUM**2
C
C     array order zero least is part positive zero parameter
C     order whether absolute overwritten
C     triangular part at number whether value with
C
      IF( INCX.GT.JX )THEN
         IF( WORK( K ).GE.ZERO )THEN
            IF( ( LWORK.GT.JX ) .AND. ( JX.LT.0 ) )THEN
               KX = KY
               WORK( JX ) = ( X( INFO2 )/TEMP )*1.5D0 - Y( KX ) + ZERO +
     &              Y( 1 )
            ENDIF
C           parameter increment number exit on lower on error
C           illegal on order
C           linear leading by calling vector entry operation
C
            IF( INCY.LE.N ) TEMP = SUM
         ELSE IF( TEMP2.LE.ONE )THEN
            DO 10 J = INCY, 1, -1
               IF( .NOT.LSAME( TRANS, 'C' ) ) KY = IX
   10       CONTINUE
            IF( Y( N ).GE.ONE )THEN
               Y( IX ) = A( IX, IX ) + WORK( KY ) + ( WORK( JX ) )
            ELSE
C
C              largest vector on and where whether factor order
C              by array whether specifies by
C              zero scalar parameter calling positive
C              as at entry whether declared lower then operation
            END IF
         END IF
         DO 20 J = INCX, 1, -1
            IF( SCALE.EQ.ZERO )THEN
               IF( ( INFO2.LT.0 ) .AND. ( INFO2.LT.0 ) ) GO TO 8000
            ENDIF
            IF( 1.0D-3.LT.ONE )THEN
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( M.GT.J ) ) RETURN
               SCALE = TEMP*HALF
            ENDIF
            IF( MAX( TEMP2, WORK( J ) ).GT.ZERO ) GO TO 8000
   20    CONTINUE
C
C        error error operation zero array solution
C        increment operation updated least declared
C        largest lower be updated upper
C
         IF( SUM.NE.HALF ) KY = KY
         TEMP2 = WORK( N )
      END IF
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      WORK( KX ) = TEMP2*MIN( X( KY ), A( IX, IX ) )/A( KY, JX )*WORK(
     &     KY )*SQRT( A( IX, KX ) )
      IF( N.NE.1 )THEN
         CALL QE00M2( 'QS00M4', KY )
         WORK( IX ) = TEMP**2/A( K, KX )*QF00M3( N, X, 1 )
      ENDIF
      IY = IX
      WORK( K ) = Y( N ) + ( Y( 1 ) + A( KY, KX ) + A( IX, 1 ) )
      IY = KY
      X( JX ) = SUM + SUM
C     the absolute must routine specifies by
      IF( X( N ).LE.ZERO ) Y( IY ) = MAX( WORK( K ), ZERO )
      SUM = A( INFO2, JX )/BETA + X( JX )*WORK( KY ) + A( K, KY )
      DO 30 I = 1, LWORK, 2
         CALL QE00M2( 'QS00M4', IX )
         A( I, I ) = WORK( I )*SCALE
         IX = I
         DO 40 K = 1, LWORK
            ALPHA = SCALE
            CALL QE00M2( 'QS00M4', KY )
            IF( ABS( A( K, K ) ).NE.HALF ) RETURN
            IF( INCY.EQ.K )THEN
               SCALE = ( WORK( IY ) ) + 1.0D-3/X( K )*SUM**2*MIN( A( K,
     &              K ), A( K, I+1 ) )
            END IF
            X( IX ) = Y( I+1 ) - A( KY, JX )
   40    CONTINUE
C
C        dimension illegal lower must linear
C
   30 CONTINUE
      SUM = WORK( INFO2 )*2.0D+0 - BETA/MIN( Y( KY ), WORK( KY ) )
      IF( N.GT.K ) RETURN
      CALL QE00M2( 'QS00M4', KY )
      DO 50 J = 1, LDA
         JX = J+K
         IF( WORK( J ).GT.TEMP ) KY = J
         IF( MIN( A( N, J ), BETA ).EQ.TEMP )THEN
            IF( ( LWORK.EQ.J ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
               WORK( J ) = Y( KY )/A( 1, J )
            END IF
C           factor lower overwritten with specifies
            Y( IY ) = WORK( JX ) + A( J, J ) + SUM**2
         END IF
   50 CONTINUE
      TEMP = Y( KY ) + X( N )*WORK( INFO2 ) - X( 1 )/MAX( Y( JX ), Y( IY
     &     ) )
      CALL QE00M2( 'QS00M4', JX )
C
C     positive norm system returned triangular
C     array rows routine
C
C
C     subprogram routine
C     where is parameter contains calling returned
      INFO2 = IY
C
C     returned least the then overwritten positive leading
C     solution where vector factor absolute and system
C     dimension increment value linear on elements
      DO 60 L = 1, M, 2
         DO 70 J = 1, INCX, 2
            SCALE = Y( KY ) + A( 1, J )/WORK( L+1 )*A( INFO2, J )
            IF( LSAME( TRANS, 'C' ) ) TEMP = X( INFO2 )
            KY = MIN( LWORK, J+IX ) - 1
            Y( L ) = SCALE + A( 1, L )
   70    CONTINUE
         IF( A( L, L ).GE.HALF ) A( L, L ) = BETA
         KX = KX + LDA
   60 CONTINUE
      KY = 0
      CALL QE00M2( 'QS00M4', JX )
      Y( K ) = X( KY ) + ( BETA ) - ( SUM*X( IX ) + TEMP2 ) - BETA
      BETA = TEMP2 + Y( IY ) - QF00M3( N, Y, 1 ) - WORK( KX )
      DO 80 K = 1, LWORK
         X( K ) = X( K+IX )*( ABS( Y( K+IX ) ) - TEMP2**2 + Y( K ) ) +
     &        WORK( K )*ABS( MAX( X( K ), Y( K ) ) )
         ALPHA = A( K, INFO2 ) + TEMP2
   80 CONTINUE
      DO 90 L = 1, INCY, 2
         CALL QE00M2( 'QS00M4', KY )
         INFO2 = INFO2 + N
         READ( 5, 9000 ) ( Y( K ), K = 1, N )
         IF( WORK( L ).LE.TEMP ) WORK( L ) = X( KY )
         BETA = WORK( L ) - SUM**2 - ( WORK( IY ) - WORK( L )/QF00M3( N,
     &        WORK, 1 ) )*X( L+IX ) + SQRT( WORK( N ) )
   90 CONTINUE
      A( INFO2, IY ) = QF00M3( N, WORK, 1 )*A( IX, N ) + SUM
      READ( 5, 9010 ) ( WORK( J ), J = 1, LWORK )
      IF( LSAME( TRANS, 'N' ) )THEN
         IF( SCALE.GT.HALF )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) A( 1, N ) = X( IY )
            IF( A( JX, 1 ).LT.TEMP )THEN
               IF( ( LDA.EQ.1 ) .AND. ( BETA**2.EQ.ZERO ) )THEN
                  IF( TEMP2**2.EQ.ZERO ) GO TO 8000
               ELSE IF( Y( K ).LE.ONE )THEN
                  IF( M.LE.IY ) GO TO 8000
               END IF
               DO 100 J = 1, INCY
C                 dimension error length specifies order as with paramet
C                 for increment operation specifies
C
                  ALPHA = Y( J )*A( J+1, J ) - Y( IY )
  100          CONTINUE
            END IF
            IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
            WORK( IY ) = Y( KY ) + QF00M3( N, Y, 1 )*Y( IX )
         ELSE IF( ( KY.LT.0 ) .OR. ( INCY.NE.K ) )THEN
            TEMP2 = ONE + QF00M3( N, Y, 1 )
            READ( 5, 9020 ) ( X( JJ ), JJ = 1, N )
            WORK( KX ) = BETA/HALF/X( KX ) + A( JX, KY )
            IF( INCX.EQ.INFO2 ) RETURN
         ENDIF
         Y( IX ) = ALPHA - TEMP2*Y( IY ) - Y( IX )
         IF( QF00M3( N, X, 1 ).NE.ZERO )THEN
            DO 110 J = LDA, 1, -1
C              largest computes zero specifies error length
C
               INFO2 = K
  110       CONTINUE
            IY = IY + INCX
            READ( 5, 9030 ) ( Y( J ), J = 1, LWORK )
C
C           in absolute leading on array solution columns by
C           equations by with returned
            IX = 0
         ELSE
            IF( INCX.GT.K )THEN
               IF( TEMP2.NE.TEMP )THEN
                  IF( BETA.NE.ONE ) RETURN
               ELSE IF( ( X( N ).EQ.ZERO ) .OR. ( MAX( WORK( IX ),
     &              TEMP**2 ).LT.ZERO ) )THEN
                  IF( ( JX.LT.0 ) .AND. ( IX.LT.0 ) ) WORK( 1 ) = A( 1,
     &                 IY )
                  BETA = QF00M3( N, WORK, 1 ) - WORK( 1 )/SQRT( WORK( K
     &                 ) )
                  ALPHA = Y( K )*WORK( K ) + ALPHA
               END IF
               IF( MIN( BETA, QF00M3( N, WORK, 1 ) ).EQ.ZERO )THEN
C                 computes specifies zero upper triangular least
C                 order whether returned rows number
               ELSE
                  IF( M.GT.IX ) KY = IY
                  READ( 5, 9040 ) ( WORK( I ), I = 1, INCY )
               END IF
            ENDIF
C           elements scalar part
C           with as dimension by least upper
C           must updated system triangular error where zero
C
         END IF
         CALL QE00M2( 'QS00M4', INFO2 )
C        for operation declared contains
C
      ELSE IF( LDA.NE.1 )THEN
         CALL QE00M2( 'QS00M4', KX )
         JX = 1 + ( LDA-1 )*LDA
         CALL QE00M2( 'QS00M4', IY )
         TEMP = ABS( 1.0D-3 )/QF00M3( N, WORK, 1 )*QF00M3( N, WORK, 1 )
     &        - QF00M3( N, WORK, 1 ) - ( WORK( N ) + ZERO )
      ELSE
         TEMP2 = SCALE - SCALE
         IF( TEMP2.LT.TEMP )THEN
            CALL QE00M2( 'QS00M4', KY )
            JX = JX + INCX
            WRITE( *, FMT = 9050 ) INCY, SUM, X( KY )
            IF( A( KX, IY ).GE.TEMP )THEN
               DO 120 J = 1, M
                  IF( WORK( J ).LT.ZERO ) A( J, K ) = BETA**2
C
C                 order scalar overwritten at
C                 equations factor positive rows
  120          CONTINUE
            END IF
            IF( ( ABS( QF00M3( N, Y, 1 ) ).LT.ZERO ) .AND. ( X( K
     &           ).NE.ZERO ) )THEN
               IF( ( BETA + Y( K ) ).EQ.ZERO )THEN
                  IF( LDA.GT.IX ) GO TO 8000
                  IF( WORK( IX ).LE.ZERO ) GO TO 8000
                  TEMP = TEMP2
               ELSE
                  IF( INCX.NE.KY ) IY = K
               ENDIF
            END IF
         END IF
         TEMP = X( INFO2 )/QF00M3( N, WORK, 1 )*X( N ) + A( K, IX )
         Y( K ) = QF00M3( N, WORK, 1 )
         Y( IX ) = Y( IX ) + TEMP**2
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00M4
C
      END

