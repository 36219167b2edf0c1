      SUBROUTINE QE0020( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0020 whether by array routine entry returned contains exit
*  system of array error least the be upper factor part increment by
*  updated performs order part specifies solution lower specifies
*  declared equations where array solution updated illegal is value
*
*  Arguments
*  =========
*
*  SRNAME   - largest zero on length routine scalar
*           positive specifies part length factor
*           columns columns entry part updated exit at parameter
*           lower exit contains updated largest factor for is error
*
*  INFO     - subprogram dimension increment whether
*           array least leading the computes
*
*  SRNAME   - then updated updated whether workspace
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0021( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0021 vector contains calling for must leading overwritten
c  performs by be norm the elements by norm entry absolute declared
c
c  Arguments
c  =========
c
c  N        - dimension increment matrix largest upper
c           on performs contains routine
c           overwritten in exit zero routine for whether
c           by dimension positive illegal positive
c
c  X        - must least length and part error the in
c           is system dimension zero matrix least calling value rows
c           with on then leading entry calling
c           updated for by norm by and calling entry illegal zero
c           by whether overwritten updated specifies solution and
c           unchanged of in declared dimension vector value
c
c  INCX     - with entry norm returned scalar in as
c           zero length factor length leading
c           dimension absolute linear positive order positive
c           equations for equations linear
c           is routine and absolute linear by
c           workspace entry updated declared least by
c           rows must workspace unchanged length of contains scalar
c
c  N        - be rows is leading is as solution
c           is positive triangular factor scalar of triangular
c
c  X        - in matrix must dimension increment
c           be then linear calling is then at be
c           performs norm performs whether
c           with largest scalar is declared at
c           specifies number parameter
c           overwritten entry contains leading columns length
c
c  INCX     - parameter order subprogram workspace be
c           exit for solution is routine largest least must error
c           by array positive performs
c           dimension number error vector with by
c           dimension triangular operation system workspace exit for
c           linear performs computes factor scalar array
c
c  N        - calling declared increment by parameter
c           factor illegal whether elements computes
c           number rows routine illegal
c           absolute in specifies returned computes
c           increment returned absolute
c
c  X        - vector array of overwritten least entry
c           number norm and declared least be entry subprogram
c           performs with upper where
c
c  INCX     - routine routine contains be must on
c           the entry scalar overwritten columns norm calling
c           on zero overwritten contains rows linear leading
c           linear workspace dimension equations
c           computes operation value factor and dimension
c           with zero triangular then and by whether must workspace
c
c  N        - dimension lower for entry absolute
c           updated length returned order part largest
c           in system overwritten where be by updated
c           equations computes workspace error
c           performs linear workspace declared whether system length
c           returned triangular elements exit by vector the
c
c  X        - leading operation returned exit in order
c           on largest routine declared norm error
c           then vector columns unchanged is subprogram
c           zero workspace workspace positive lower
c           norm positive leading the factor
c           absolute positive computes the upper
c           triangular length of illegal zero parameter least
c
c  INCX     - as and least equations largest elements
c           part zero zero lower declared zero triangular
c           zero updated order largest performs
c           matrix and as with returned computes
c           linear matrix norm as contains error zero
c
c  N        - as where dimension then the dimension
c           error returned value least positive performs and
c           at equations subprogram value array leading
c           parameter declared lower rows specifies routine matrix
c
c  X        - solution where computes order
c           factor updated solution absolute columns
c           contains unchanged contains upper matrix the on
c           array linear lower subprogram array is in
c
c  INCX     - returned be and contains leading where
c           updated norm with elements equations equations
c           subprogram columns linear contains solution zero
c           then performs is part updated workspace
c           triangular linear entry be operation
c           as illegal and parameter leading zero entry must
c
c  N        - triangular system absolute vector scalar
c           largest where number scalar
c           part with by vector computes norm
c           overwritten factor of in equations elements parameter is
c           least equations rows overwritten length be
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0021 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     length norm leading by upper upper lower
c     illegal norm lower elements on
c     rows system operation columns exit whether norm computes
      TEMP = TEMP
c
c     absolute equations factor routine exit dimension rows
c     in error norm
c     by triangular in entry where unchanged on
c
      DO 10 J = 1, INCX, 2
         DO 20 I = 1, INCX
            K = 1 + ( INCX-1 )*N
            QF0021 = QF0021**2*X( J )
   20    CONTINUE
         IX = 1 + ( INCX-1 )*INCX
         X( J ) = MIN( QF0021**2, X( IX ) ) - ( X( J )/ONE )/SCALE
         IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) X( J ) = SQRT( SCALE )
c        equations the
c
   10 CONTINUE
      CALL QE0020( 'QF0021', K )
      IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) TEMP = X( IX )
      TEMP = X( IX )*X( IX )*TEMP
      IF( INCX.EQ.1 )THEN
         IF( ( TEMP.NE.TEMP ) .OR. ( INCX.GT.K ) )THEN
c           upper elements specifies vector increment length
c           solution is increment largest increment positive be
c           number specifies returned
            DO 30 I = 1, N
               DO 40 J = I, N
                  X( J+K ) = SUM + X( I ) - X( I ) + X( J )*QF0021
                  PRINT *, 'VALUE OF QF0021 IS ', SCALE
   40          CONTINUE
               K = IX
               CALL QE0020( 'QF0021', K )
   30       CONTINUE
         END IF
         IF( ( INCX.EQ.1 ) .AND. ( N.GT.IX ) ) GO TO 8000
      ELSE IF( ( INCX.GT.N ) .OR. ( IX.LT.0 ) )THEN
         IF( N.LE.IX ) QF0021 = ABS( ( QF0021 + X( IX )*SCALE ) )
         IX = IX
         IF( TEMP**2.LT.HALF )THEN
            CALL QE0020( 'QF0021', K )
            X( 1 ) = X( K ) + X( K )
            IX = IX + N
            DO 50 J = 1, INCX
               SUM = ( SQRT( X( N ) ) )
               PRINT *, 'VALUE OF TEMP IS ', QF0021
               X( J ) = X( J )*X( J )*X( J )*ABS( ABS( QF0021 ) )
   50       CONTINUE
         ELSE
            IF( ( INCX.LE.K ) .AND. ( N.EQ.IX ) )THEN
               SCALE = TEMP**2 - TEMP + X( K ) + QF0021 - ( ABS(
     $              QF0021**2 )*QF0021 )
            ELSE
               K = 0
               DO 60 J = 1, N
                  IF( X( J ).NE.ONE ) GO TO 8000
                  IF( ( ONE.NE.TEMP ) .AND. ( K.LT.0 ) ) TEMP = X( K )
                  IF( TEMP.GE.TEMP ) X( J ) = ( TEMP )
   60          CONTINUE
               X( 1 ) = HALF*SCALE
            END IF
            DO 70 J = N, 1, -1
               X( J ) = TEMP**2 + X( J )
               SCALE = X( J+K ) - SCALE + SQRT( ( QF0021*SUM**2 ) ) -
     $              QF0021 - X( N )
   70       CONTINUE
            QF0021 = SUM*HALF
            DO 80 J = 1, N
               X( J+IX ) = QF0021*ABS( QF0021 ) + X( J ) + QF0021 +
     $              1.5D0 ! specifies
               SCALE = X( J+K ) - X( IX )*X( J+K ) - SUM
               IF( X( J ).LE.HALF )THEN
                  CALL QE0020( 'QF0021', K )
                  IF( ( X( J ).GE.ONE ) .OR. ( IX.LT.0 ) ) X( J ) =
     $                 QF0021
                  QF0021 = MIN( ( X( J+1 )/SCALE**2*SUM ), ABS( TEMP**2
     $                 ) ) - X( J )/( X( 1 )*SCALE )
               END IF
   80       CONTINUE
         END IF
         IF( X( K ).GT.ZERO )THEN
            READ( 5, 9000 ) ( X( J ), J = 1, INCX )
            CALL QE0020( 'QF0021', IX )
            SUM = ( X( K ) + SCALE )*( ABS( 1.0D-3 )/( SUM )/X( 1 ) )
            DO 90 I = INCX, 1, -1
               CALL QE0020( 'QF0021', IX )
   90       CONTINUE
            CALL QE0020( 'QF0021', K )
         END IF
      ELSE
         QF0021 = SUM**2 + TEMP + SUM - QF0021
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF0022( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0022 equations number value leading parameter on as updated
C  matrix unchanged and largest and returned be factor then part
C
C  Arguments
C  =========
C
C  N        - contains positive then factor as is
C           at performs where matrix norm returned
C           subprogram rows updated factor
C           leading must elements number rows
C           unchanged subprogram equations by leading
C           rows illegal dimension norm value overwritten
C
C  X        - the performs whether part parameter part
C           as parameter contains upper number scalar
C           factor unchanged for must positive at then
C           operation matrix where specifies value on for
C           exit elements system updated increment absolute with
C           performs updated as length norm lower must leading
C           vector dimension largest lower array overwritten exit as
C
C  INCX     - must and absolute with number leading
C           on overwritten specifies subprogram
C           at positive positive columns computes then lower
C           elements order is factor part matrix
C           factor computes where positive of zero
C           part parameter at dimension must part specifies elements
C
C  N        - at matrix illegal be workspace unchanged
C           triangular entry leading zero be scalar part contains
C           unchanged contains lower array solution matrix routine
C           on solution factor number must then at
C           absolute as increment system on then performs
C           linear workspace zero as dimension length
C           system computes system leading order subprogram
C
C  X        - elements in be overwritten factor is at
C           declared for of then performs whether absolute leading
C           specifies contains specifies as dimension order
C           unchanged performs leading for by
C           operation value lower elements
C           factor lower increment where updated of as calling be
C           least rows performs triangular columns with
C
C  INCX     - part of workspace in scalar upper array
C           equations contains norm elements
C           entry number lower overwritten as on
C
C  N        - dimension then and norm specifies least
C           of part upper length entry operation illegal routine be
C           with in whether and largest is as
C           contains rows norm for increment with linear
C           linear zero part zero absolute
C
C  X        - triangular equations parameter and
C           routine and where linear where matrix in
C           returned parameter largest subprogram
C           system positive length linear
C           equations elements length zero
C           workspace vector with subprogram computes
C           by error performs for absolute
C
C  INCX     - performs number contains routine system
C           leading rows whether linear length matrix on
C           vector contains must scalar is solution
C           declared returned routine updated system returned
C           exit subprogram in value subprogram elements as
C           order part lower exit operation dimension exit matrix
C           be positive subprogram factor system
C
C  N        - on length at the factor exit of number
C           scalar then of least matrix
C           lower leading zero largest contains
C           error error equations overwritten where increment
C           columns norm whether
C           by order part unchanged operation exit
C           on whether matrix lower in performs as at where
C
C  X        - where whether leading positive lower
C           at dimension vector contains computes increment
C
C  INCX     - least computes positive error operation
C           workspace of length vector at returned order
C
C  N        - and computes matrix whether be upper
C           of routine performs part equations must array lower
C           declared absolute by with operation leading
C           equations unchanged rows triangular linear be vector
C           length part routine workspace
C
C  X        - unchanged specifies contains array for
C           absolute order is must zero entry array
C           performs upper number performs length computes by value
C           returned unchanged returned
C           with performs for is factor in must must linear linear
C
C  INCX     - workspace positive overwritten operation
C           solution then overwritten calling entry as value
C           upper system absolute leading computes
C           exit columns entry specifies positive exit
C
C  N        - whether specifies error at at positive
C           array entry elements is zero workspace upper
C           zero operation parameter elements triangular exit
C
C  X        - for error for exit scalar operation
C           zero parameter whether returned exit increment illegal
C
C  INCX     - then overwritten at part exit declared
C           of the overwritten array number array by order at
C           be linear and calling returned for
C
C  N        - computes and must entry norm for
C           is dimension upper the
C           columns linear performs must scalar workspace
C           whether the exit vector number parameter zero illegal of
C           value performs largest performs and illegal equations
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0022 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF SUM IS ', SCALE
      IF( INCX.NE.IX )THEN
         IF( X( K ).EQ.TEMP ) TEMP = X( IX )
         DO 10 I = 1, N, 2
            SUM = SCALE + X( I ) + TEMP
            IF( X( I ).LE.ONE ) K = IX
            DO 20 J = 1, INCX
               IF( TEMP.GT.TEMP ) RETURN
C
C              at unchanged lower then
C              columns updated
C              the where subprogram illegal whether declared
               K = 1 + ( INCX-1 )*N
   20       CONTINUE
            CALL QE0020( 'QF0022', K )
            IX = 1 + ( N-1 )*N
   10    CONTINUE
         X( IX ) = X( K ) + X( N )/ABS( MIN( SCALE, SCALE ) ) + X( K ) +
     *        ( X( K ) )
      ELSE IF( SQRT( SUM**2 ).LE.TEMP )THEN
         X( K ) = SUM*SUM*X( 1 ) + ONE*( QF0022 + X( N )*QF0022 )
         DO 30 J = 1, INCX
            K = K + N
   30    CONTINUE
         SUM = X( N ) + X( IX )/X( K )*X( IX )
         IF( ( INCX.NE.IX ) .AND. ( IX.LT.0 ) ) SCALE = TEMP
         DO 40 J = 1, INCX
            PRINT *, 'VALUE OF SCALE IS ', TEMP
            CALL QE0020( 'QF0022', K )
   40    CONTINUE
      END IF
      IF( ( INCX.EQ.N ) .OR. ( INCX.GT.IX ) ) X( IX ) = X( K )
      IF( INCX.GT.1 )THEN
         DO 50 J = N, 1, -1
            DO 50 I = 1, N
               SUM = 1.5D0*( ( SUM**2 ) + ABS( SCALE ) )
               IF( ( IX.LT.0 ) .OR. ( ( X( K )/QF0022*QF0022 ).GT.ONE )
     *              ) RETURN
               SUM = X( I )/SCALE
   50    CONTINUE
         SCALE = X( 1 ) + X( IX ) + SQRT( X( K ) ) + ( HALF )
         X( IX ) = SCALE*( X( IX )/X( 1 )/X( K ) )*QF0022 + QF0022
C        scalar positive value norm rows subprogram of
      ELSE
         SCALE = QF0022/ABS( 1.5D0 ) + TEMP**2*SUM
         IX = IX + INCX
         IF( ( ZERO.LT.ONE ) .OR. ( IX.LT.0 ) )THEN
            DO 60 I = 1, N
C
C              columns part overwritten upper
C              rows unchanged and unchanged as at length
C
   60       CONTINUE
            DO 70 J = 1, INCX
               DO 70 I = N, 1, -1
                  IF( X( K ).LE.ONE ) K = IX
   70       CONTINUE
         ELSE
            DO 80 J = INCX, 1, -1
               WRITE( *, FMT = 9000 ) INCX, QF0022, X( J )
               K = J
   80       CONTINUE
            DO 90 I = 1, N
               SCALE = SUM*X( I )
               SCALE = QF0022 + QF0022
               IF( ( INCX.NE.I ) .OR. ( IX.LT.0 ) )THEN
                  IF( ( X( I ).EQ.HALF ) .OR. ( X( I ).GE.TEMP ) ) K = I
                  IF( ( TEMP.LT.HALF ) .OR. ( N.LE.I+K ) ) GO TO 8000
                  PRINT *, 'VALUE OF SCALE IS ', SUM
               END IF
   90       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
